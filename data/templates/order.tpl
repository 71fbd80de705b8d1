; Order form: both pages of the order blank, record O010. Text positions
; of the record are offsets from 0 here; its numbers are 0-5 quantity and
; amount of items A, B and C, 6 subtotal, 7 sales tax rate (hundredths of
; a per cent), 8 sales tax, 9 total.
>{ 22}ORDER FORM - CORVANE/1040
>
>Name ............ {f0,30}
>Company ......... {f30,30}
>Street address .. {f60,30}
>City, state, ZIP  {f90,20} {f110,2} {f112,10}
>Telephone ....... {f122,14}
>
>{ 39}Quantity       Each      Amount
>{=#0-}A  Corvane/1040, the full edition{ 8}{@F0}{ 8}79.00 {=###,###.00-}{@F1}
>{=#0-}B  Printed manual for Corvane/1040{ 7}{@F2}{ 8}15.00 {=###,###.00-}{@F3}
>{=#0-}C  Corvane/1040 for 1989 returns{ 9}{@F4}{ 8}59.00 {=###,###.00-}{@F5}
>
>{ 40}Subtotal ....... {@F6}
>{ 40}Sales tax rate . {=######0.00-}{@F7} %
>{ 40}Sales tax ...... {=###,###.00-}{@F8}
>{ 40}TOTAL .......... {@F9}
>
>Diskettes ....... {f139,1}   (5: 5 1/4-inch 360K, 3: 3 1/2-inch 720K)
>Computer ........ {f140,30}
>Payment ......... {f170,1}   (C: check enclosed, V: VISA, M: MasterCard)
>Card number ..... {f171,20}  Expires {f191,5}
>Name on card .... {f196,30}
>
>Ship to ......... {f226,30}
>{ 18}{f256,30}
>{ 18}{f286,20} {f306,2} {f308,10}
>
>Date of order ... {f318,8}
>Heard of us by .. {f326,30}
>
>{*73}
