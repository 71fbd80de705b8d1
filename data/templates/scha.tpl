; Schedule A. Section 1 (line 25, handicapped employee expenses) prints only
; when it is not 0.
name w0 L19_capitalize_moving_box
names f A010
>{=##,###,##0-}SCHEDULE A (Form 1040)  Itemized Deductions{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Medical and Dental Expenses
> 1a Prescription medicines and drugs, doctors, insurance{>62}{F L1a_medicine}
> 1b Other: {f L1b_other_1_kind}{>62}{F L1b_other_1}
>           {f L1b_other_2_kind}{>62}{F L1b_other_2}
>           {f L1b_other_3_kind}{>62}{F L1b_other_3}
> 2  Add lines 1a and 1b{>62}{F L2_medical}
> 3  Multiply Form 1040 line 32 by 7.5% (.075){>62}{F L3_agi_floor}
> 4  Subtract line 3 from line 2. If zero or less, enter -0-{>62}{F L4_medical}
>Taxes You Paid
> 5  State and local income taxes   withheld{F L5_state_withheld}  other{F L5_other_state_local}
>{>62}{F L5_state_local}
> 6  Real estate taxes{>62}{F L6_real_estate}
> 7  Other taxes: {f L7_other_taxes_kind}{>62}{F L7_other_taxes}
> 8  Add lines 5 through 7. Total taxes{>62}{F L8_taxes}
>Interest You Paid
> 9a Home mortgage interest paid to financial institutions{>62}{F L9a_mortgage_institutions}
> 9b Other: {f L9b_payee_name}{>62}{F L9b_mortgage_individuals}
>           {f L9b_payee_address}
>10  Deductible points{>62}{F L10_points}
>11  Deductible investment interest{>62}{F L11_investment_interest}
>12a Personal interest paid {F L12a_personal_interest}
>12b Multiply the amount on line 12a by 40% (.40){>62}{F L12b_personal_allowed}
>13  Add lines 9a through 11, and 12b. Total interest{>62}{F L13_interest}
>Gifts to Charity
>14  Contributions by cash or check{>62}{F L14_cash_gifts}
>    {f L14_organizations}
>15  Other than cash or check{>62}{F L15_other_gifts}
>16  Carryover from prior year{>62}{F L16_carryover}
>17  Add lines 14 through 16. Total contributions{>62}{F L17_gifts}
>Casualty and Theft Losses, Moving, Job and Miscellaneous Expenses
>18  Casualty or theft loss(es) (attach Form 4684){>62}{F L18_casualty}
>19  Moving expenses (attach Form 3903 or 3903F){>62}{F L19_moving}
>20  Unreimbursed employee expenses{>50}{F L20_employee_expenses}
>21  Other: {f L21_other_kind_1}
>        {f L21_other_kind_2}{>50}{F L21_other_expenses}
>22  Add lines 20 and 21{>50}{F L22_job_expenses}
>23  Multiply Form 1040 line 32 by 2% (.02){>50}{F L23_agi_floor}
>24  Subtract line 23 from line 22. If zero or less, enter -0-{>62}{F L24_job_expenses_allowed}{|}
section 1
>25  Handicapped employee business expenses{>62}{F L25_handicapped}{|}
section 2
>25  Other: {f L25_other_kind}{>62}{F L25_other}
>26  Add lines 4, 8, 13, 17, 18, 19, 24 and 25. Total{>62}{F L26_itemized}
> {w L19_capitalize_moving_box} Check here if you elected to capitalize moving expenses
>
>{*73}
