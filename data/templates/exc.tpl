; Exception report: the messages CALC noted, one line each (text in w10-81
; cut to the 63 columns that fit).
>{ 22}CALCULATION EXCEPTION REPORT{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>
>{|}
section 1
> {w10,72}{|}
section 2
>
>{*73}
