; Supplemental schedule, one per instance: title and header, then one line
; per item, then the total.
name w0 Statement_letter
name w20,25 Item_text
name W0 Item_amount
names f W090
>                      SUPPLEMENTAL SCHEDULE{ 25}1988
>
>
>{n21,55} SSN {n10,11}
>{*73}
>
>For Schedule/Form:  {f Form}{ 19}(Selector: {w Statement_letter})
>
>      Description:  {f Description}
>
>{|}
section 1
>                    {w Item_text} {=###,###.00-}{W Item_amount}{|}
section 2
>
>{ 38}Total{=##,###,##0-}{@F Total}
>
>{*73}
