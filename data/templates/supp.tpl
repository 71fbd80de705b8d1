; Supplemental schedule, one per instance: title and header, then one line
; per item (description in w20-44, amount in W0), then the total.
>                      SUPPLEMENTAL SCHEDULE{ 25}1988
>
>
>{n21,55} SSN {n10,11}
>{*73}
>
>For Schedule/Form:  {f1,20}{ 19}(Selector: {w0,1})
>
>      Description:  {f21,35}
>
>{|}
section 1
>                    {w20,25} {=###,###.00-}{W0}{|}
section 2
>
>{ 38}Total{=##,###,##0-}{@F20}
>
>{*73}
