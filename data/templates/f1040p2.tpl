; Form 1040, page 2. Work text: w0-7 boxes of lines 33a-33c and 34, w8-10
; the line 38 tax boxes (Tax Table, Rate Schedules, Form 8615), w11-12
; Forms 4970 and 4972, w13-14 Form 3800 and Form box of line 44, w15-16
; Forms 4255 and 8611, w17 Forms 1099, w18 Form 2210, w19 preparer
; self-employed; w30-54 annotations of line 46, w55-64 the two credit form
; numbers, w68-71 RRTA, w72-95 annotations of line 53, w96-110 of line 60,
; w112-127 of line 61, w150-157 the date of the preparer's signature.
>{=##,###,##0-}Form 1040 (1988)  Page 2
>{n21,55} SSN {n10,11}
>Tax Computation
>32  Amount from line 31 (adjusted gross income){>62}{F0}
>33a Check if: You were 65 or over {w0,1}  Blind {w1,1}
>{>10}Spouse was 65 or over {w2,1}  Blind {w3,1}  Boxes checked{>62}{F1}
>33b Someone can claim you as a dependent{>60}{w4,1}
>    Earned income {F16}{F17}{F18}{>62}{F19}
>33c Spouse itemizes on separate return or dual-status alien{>60}{w5,1}
>34  Itemizing {w6,1}  Itemized deductions{>38}{F2}
>{>15}Standard deduction{>38}{F3}{>62}{F13}
>35  Subtract line 34 from line 32{>62}{F4}
>36  Multiply $1,950 by the total number of exemptions{>62}{F5}
>37  Taxable income. Subtract line 36 from line 35{>62}{F6}
>    Under 14 with investment income over $1,000{>60}{w7,1}
>38  Tax. Check if from {w8,1} Tax Table  {w9,1} Tax Rate Schedules{>62}{F7}
>{>20}{w10,1} Form 8615{>62}{F9}
>39  Additional taxes. Check if from {w11,1} Form 4970  {w12,1} Form 4972{>62}{F10}
>40  Add lines 38 and 39{>62}{F15}
>Credits
>41  Child and dependent care credit {f8,3}{>50}{F20}
>42  Credit for the elderly or disabled {f11,3}{>50}{F21}
>43  Foreign tax credit{>50}{F22}
>44  General business credit {w13,1} Form 3800 {w14,1} Form {w55,4} {w60,4}
>{>2}3800{F23}3468{F24}5884{F25}6478{F26}
>{>2}6765{F27}8586{F28}8609{F29}{>50}{F30}
>45  Credit for prior year minimum tax{>50}{F31}
>46  Add lines 41 through 45 {w30,25}{>62}{F32}
>47  Subtract line 46 from line 40{>62}{F33}
>Other Taxes
>48  Self-employment tax (Schedule SE){>62}{F34}
>49  Alternative minimum tax (Form 6251){>62}{F35}
>50  Recapture taxes. {w15,1} Form 4255{F75}  {w16,1} Form 8611{F76}
>{>62}{F36}
>51  Social security tax on tips (Form 4137){F70}  {w68,4}{F71}
>{>62}{F37}
>52  Tax on an IRA or a qualified retirement plan{>62}{F38}
>    Other taxes {w72,24}{F72}{F73}
>    {f20,43}{>62}{F77}
>53  Add lines 47 through 52. This is your total tax{>62}{F39}
>Payments
>54  Federal income tax withheld{>39}{w17,1}  W-2{F48}
>{>44}1099{F49}{>62}{F41}
>55  1988 estimated tax payments{>50}{F42}
>56  Earned income credit{>50}{F43}
>57  Amount paid with Form 4868{>50}{F44}
>58  Excess social security and RRTA tax{>50}{F45}
>59  Credit for tax on gasoline and fuels{>50}{F46}
>60  Reg. inv. co. credit {w96,15}{>50}{F47}
>    {F80}{F81} {w112,16}
>61  Add lines 54 through 60. These are your total payments{>62}{F51}
>Refund or Amount You Owe
>62  Amount overpaid{>62}{F52}
>63  Amount to be refunded to you{>62}{F53}
>64  Applied to 1989 estimated tax{F82}{>50}{F54}
>65  Amount you owe{>62}{F55}
>    Estimated tax penalty{F56}   Form 2210 attached {w18,1}
>
>Preparer  {d114,25}  Date {w150,8}  Self-employed {w19,1}
>SSN {d139,12}  Firm {d2,30}  EIN {d102,12}
>{>20}{d32,30}  ZIP {d92,10}
