; Exception report: the messages CALC noted, one line each, cut to the 63
; columns that fit.
name w10,72 Message
>{ 22}CALCULATION EXCEPTION REPORT{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>
>{|}
section 1
> {w Message}{|}
section 2
>
>{*73}
