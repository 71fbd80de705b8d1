; Schedule A. w0: the check mark of the record's first position. Section 1
; (line 25, handicapped employee expenses) prints only when it is not 0.
>{=##,###,##0-}SCHEDULE A (Form 1040)  Itemized Deductions{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Medical and Dental Expenses
> 1a Prescription medicines and drugs, doctors, insurance{>62}{F1}
> 1b Other: {f20,30}{>62}{F2}
>           {f50,30}{>62}{F3}
>           {f374,30}{>62}{F4}
> 2  Add lines 1a and 1b{>62}{F5}
> 3  Multiply Form 1040 line 32 by 7.5% (.075){>62}{F6}
> 4  Subtract line 3 from line 2. If zero or less, enter -0-{>62}{F7}
>Taxes You Paid
> 5  State and local income taxes   withheld{F60}  other{F61}
>{>62}{F8}
> 6  Real estate taxes{>62}{F9}
> 7  Other taxes: {f80,30}{>62}{F10}
> 8  Add lines 5 through 7. Total taxes{>62}{F11}
>Interest You Paid
> 9a Home mortgage interest paid to financial institutions{>62}{F14}
> 9b Other: {f110,35}{>62}{F15}
>           {f404,35}
>10  Deductible points{>62}{F16}
>11  Deductible investment interest{>62}{F17}
>12a Personal interest paid {F18}
>12b Multiply the amount on line 12a by 40% (.40){>62}{F19}
>13  Add lines 9a through 11, and 12b. Total interest{>62}{F20}
>Gifts to Charity
>14  Contributions by cash or check{>62}{F24}
>    {f145,44}
>15  Other than cash or check{>62}{F30}
>16  Carryover from prior year{>62}{F31}
>17  Add lines 14 through 16. Total contributions{>62}{F32}
>Casualty and Theft Losses, Moving, Job and Miscellaneous Expenses
>18  Casualty or theft loss(es) (attach Form 4684){>62}{F35}
>19  Moving expenses (attach Form 3903 or 3903F){>62}{F36}
>20  Unreimbursed employee expenses{>50}{F37}
>21  Other: {f301,33}
>        {f439,33}{>50}{F38}
>22  Add lines 20 and 21{>50}{F39}
>23  Multiply Form 1040 line 32 by 2% (.02){>50}{F40}
>24  Subtract line 23 from line 22. If zero or less, enter -0-{>62}{F41}{|}
section 1
>25  Handicapped employee business expenses{>62}{F42}{|}
section 2
>25  Other: {f334,36}{>62}{F43}
>26  Add lines 4, 8, 13, 17, 18, 19, 24 and 25. Total{>62}{F50}
> {w0,1} Check here if you elected to capitalize moving expenses
>
>{*73}
