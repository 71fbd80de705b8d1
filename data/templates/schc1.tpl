; Schedule C, page 1, once per business; the header is the owner's. The work
; text the driver fills: the boxes and YES/NO words of questions E to J and
; the at-risk boxes.
name w0 E1_cost_box
name w1 E2_lower_of_cost_box
name w2 E3_other_box
name w3 F1_cash_box
name w4 F2_accrual_box
name w5 F3_other_box
name w6,3 G_word
name w9,3 H_word
name w12,3 I_word
name w15 J_box
name w16 L32a_box
name w17 L32b_box
names f C010
>{=##,###,##0-}SCHEDULE C (Form 1040)  Profit or (Loss) From Business{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>A Principal business: {f A_business}
>B Principal business code: {f B_code}   D Employer ID number: {f D_employer_id}
>C Business name: {f C_business_name}
>  Address:       {f C_address}
>E Method(s) used to value closing inventory:
>  {w E1_cost_box} Cost  {w E2_lower_of_cost_box} Lower of cost or market  {w E3_other_box} Other: {f E3_other_method}
>F Accounting method: {w F1_cash_box} Cash  {w F2_accrual_box} Accrual  {w F3_other_box} Other: {f F3_other_method}
>G Was there any change in valuing inventories?{>66}{w G_word}
>H Did you deduct expenses for an office in your home?{>66}{w H_word}
>I Did you file all required Forms 1099 for 1988?{>66}{w I_word}
>J Is this the first Schedule C filed for this business?{>66}{w J_box}
>Part I   Income
> 1a Gross receipts or sales{>50}{F L1a_gross_receipts}
> 1b Less: Returns and allowances{>50}{F L1b_returns}
> 1c Subtract line 1b from line 1a{>62}{F L1c_net_receipts}
> 2  Cost of goods sold and/or operations (Part III, line 8){>62}{F L2_cost_of_goods}
> 3  Subtract line 2 from line 1c. Gross profit{>62}{F L3_gross_profit}
> 4  Other income{>62}{F L4_other_income}
> 5  Add lines 3 and 4. Gross income{>62}{F L5_gross_income}
>Part II  Deductions
> 6  Advertising{>23}{F L6_advertising}  23 Repairs{>62}{F L23_repairs}
> 7  Bad debts{>23}{F L7_bad_debts}  24 Supplies{>62}{F L24_supplies}
> 8  Bank charges{>23}{F L8_bank_charges}  25 Taxes{>62}{F L25_taxes}
> 9  Car and truck{>23}{F L9_car_truck}  26a Travel{>62}{F L26a_travel}
>10  Commissions{>23}{F L10_commissions}  Meals, other{>50}{F L26a_not_limited}
>11  Depletion{>23}{F L11_depletion}  26b Meals etc.{>50}{F L26b_meals}
>12  Depreciation{>23}{F L12_depreciation}  26c 20% of 26b{>50}{F L26c_meals_limit}
>13  Dues, publications{>23}{F L13_dues}  26d 26b less 26c{>62}{F L26d_travel_meals}
>14  Employee benefits{>23}{F L14_employee_benefits}  27 Utilities, telephone{>62}{F L27_utilities}
>15  Freight{>23}{F L15_freight}  28a Wages{>50}{F L28a_wages}
>16  Insurance{>23}{F L16_insurance}  28b Jobs cr.{>50}{F L28b_jobs_credit}
>17a Mortgage interest{>23}{F L17a_mortgage_interest}  28c 28a less 28b{>62}{F L28c_wages_less_credit}
>17b Other interest{>23}{F L17b_other_interest}  29 {f L29_other_kind_1}{>62}{F L29_other_1}
>18  Laundry, cleaning{>23}{F L18_laundry}     {f L29_other_kind_2}{>62}{F L29_other_2}
>19  Legal, professional{>23}{F L19_legal}     {f L29_other_kind_3}{>62}{F L29_other_3}
>20  Office expense{>23}{F L20_office}     {f L29_other_kind_4}{>62}{F L29_other_4}
>21  Pension plans{>23}{F L21_pension}     {f L29_other_kind_5}{>62}{F L29_other_5}
>22  Rent{>23}{F L22_rent}
>30  Add lines 6 through 29. These are your total deductions{>62}{F L30_deductions}
>    Subtract line 30 from line 5{>62}{F L31_before_limit}
>    Loss not allowed{>62}{F L32_loss_not_allowed}
>31  Net profit or (loss){>62}{F L31_net_profit}
>32  If you have a loss: 32a {w L32a_box} All investment is at risk
>{>28}32b {w L32b_box} Some investment is not at risk
