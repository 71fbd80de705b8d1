; Schedule C, page 1, once per business; the header is the owner's. Work
; text: w0-2 inventory method boxes, w3-5 accounting method boxes, w6-8,
; w9-11, w12-14 the YES/NO words of questions G, H, I, w15 question J,
; w16-17 the at-risk boxes 32a and 32b.
>{=##,###,##0-}SCHEDULE C (Form 1040)  Profit or (Loss) From Business{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>A Principal business: {f76,50}
>B Principal business code: {f126,4}   D Employer ID number: {f200,11}
>C Business name: {f130,35}
>  Address:       {f165,35}
>E Method(s) used to value closing inventory:
>  {w0,1} Cost  {w1,1} Lower of cost or market  {w2,1} Other: {f211,20}
>F Accounting method: {w3,1} Cash  {w4,1} Accrual  {w5,1} Other: {f233,20}
>G Was there any change in valuing inventories?{>66}{w6,3}
>H Did you deduct expenses for an office in your home?{>66}{w9,3}
>I Did you file all required Forms 1099 for 1988?{>66}{w12,3}
>J Is this the first Schedule C filed for this business?{>66}{w15,1}
>Part I   Income
> 1a Gross receipts or sales{>50}{F5}
> 1b Less: Returns and allowances{>50}{F6}
> 1c Subtract line 1b from line 1a{>62}{F7}
> 2  Cost of goods sold and/or operations (Part III, line 8){>62}{F8}
> 3  Subtract line 2 from line 1c. Gross profit{>62}{F9}
> 4  Other income{>62}{F10}
> 5  Add lines 3 and 4. Gross income{>62}{F11}
>Part II  Deductions
> 6  Advertising{>23}{F15}  23 Repairs{>62}{F33}
> 7  Bad debts{>23}{F16}  24 Supplies{>62}{F34}
> 8  Bank charges{>23}{F17}  25 Taxes{>62}{F35}
> 9  Car and truck{>23}{F18}  26a Travel{>62}{F36}
>10  Commissions{>23}{F19}  Meals, other{>50}{F45}
>11  Depletion{>23}{F20}  26b Meals etc.{>50}{F46}
>12  Depreciation{>23}{F21}  26c 20% of 26b{>50}{F47}
>13  Dues, publications{>23}{F22}  26d 26b less 26c{>62}{F37}
>14  Employee benefits{>23}{F23}  27 Utilities, telephone{>62}{F38}
>15  Freight{>23}{F24}  28a Wages{>50}{F48}
>16  Insurance{>23}{F25}  28b Jobs cr.{>50}{F49}
>17a Mortgage interest{>23}{F26}  28c 28a less 28b{>62}{F39}
>17b Other interest{>23}{F27}  29 {f259,18}{>62}{F40}
>18  Laundry, cleaning{>23}{F28}     {f279,18}{>62}{F41}
>19  Legal, professional{>23}{F29}     {f299,18}{>62}{F42}
>20  Office expense{>23}{F30}     {f319,18}{>62}{F43}
>21  Pension plans{>23}{F31}     {f339,18}{>62}{F44}
>22  Rent{>23}{F32}
>30  Add lines 6 through 29. These are your total deductions{>62}{F51}
>    Subtract line 30 from line 5{>62}{F52}
>    Loss not allowed{>62}{F53}
>31  Net profit or (loss){>62}{F54}
>32  If you have a loss: 32a {w16,1} All investment is at risk
>{>28}32b {w17,1} Some investment is not at risk
