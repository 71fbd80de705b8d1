; Order form: the order blank's record as typed.
>{=##,###,##0-}{ 26}ORDER FORM{>69}1988
>
>{*73}
>{f0,70}
>{f70,70}
>{f140,70}
>{f210,70}
>{>50}Total{>62}{@F0}
>
>{*73}
