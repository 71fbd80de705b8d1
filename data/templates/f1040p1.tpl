; Form 1040, page 1: label, filing status, exemptions, income, adjustments.
; The work text the driver fills:
name w0 Campaign_you_yes
name w1 Campaign_you_no
name w2 Campaign_spouse_yes
name w3 Campaign_spouse_no
name w4 L1_single_box
name w5 L2_joint_box
name w6 L3_separate_box
name w7 L4_head_of_household_box
name w8 L5_widow_box
name w9,2 Spouse_died_year
name w11 L6a_box
name w12 L6b_box
name w13 D1_under_5_box
name w14 D2_under_5_box
name w15 D3_under_5_box
name w16 D4_under_5_box
name w17 D5_under_5_box
name w18 D6_under_5_box
name w19 L6d_box
name w20 L21b_mark
names f 1040A
names a 0010
>{=##,###,##0-}Form 1040  U.S. Individual Income Tax Return            1988
>
>Name  {a Name_line}
>Addr  {a Address}
>City  {a City_state_zip}
>Your social security number {a Ssn}   Spouse's {a Spouse_ssn}
>Presidential Election Campaign   You: Yes {w Campaign_you_yes} No {w Campaign_you_no}
>                               Spouse: Yes {w Campaign_spouse_yes} No {w Campaign_spouse_no}
>Filing Status
> 1 {w L1_single_box} Single
> 2 {w L2_joint_box} Married filing joint return (even if only one had income)
> 3 {w L3_separate_box} Married filing separately. Spouse's name: {a Spouse_name_separate}
> 4 {w L4_head_of_household_box} Head of household. Qualifying person: {a Qualifying_person}
> 5 {w L5_widow_box} Qualifying widow(er) with dependent child. Year spouse died 19{w Spouse_died_year}
>Exemptions
> 6a {w L6a_box} Yourself    6b {w L6b_box} Spouse               No. of boxes{>62}{F L6ab_boxes}
> 6c Dependents: name        under 5  SSN          relation   months
>    {f D1_name}      {w D1_under_5_box}    {f D1_ssn}  {f D1_relationship}   {f D1_months}
>    {f D2_name}      {w D2_under_5_box}    {f D2_ssn}  {f D2_relationship}   {f D2_months}
>    {f D3_name}      {w D3_under_5_box}    {f D3_ssn}  {f D3_relationship}   {f D3_months}
>    {f D4_name}      {w D4_under_5_box}    {f D4_ssn}  {f D4_relationship}   {f D4_months}
>    {f D5_name}      {w D5_under_5_box}    {f D5_ssn}  {f D5_relationship}   {f D5_months}
>    {f D6_name}      {w D6_under_5_box}    {f D6_ssn}  {f D6_relationship}   {f D6_months}
>    Lived with you{F L6c_children_home}  did not{F L6c_children_away}  other{F L6c_other_dependents}
> 6d {w L6d_box} Dependent child under pre-1985 agreement
> 6e Total number of exemptions claimed{>62}{F L6e_exemptions}
>Income
> 7  Wages, salaries, tips, etc. (attach Forms W-2){>62}{F L7_wages}
> 8a Taxable interest income (also Schedule B){>62}{F L8a_taxable_interest}
> 8b Tax-exempt interest (not on line 8a){>50}{F L8b_tax_exempt_interest}
> 9  Dividend income (also Schedule B){>62}{F L9_dividends}
>10  Taxable refunds of state and local income taxes{>62}{F L10_state_refunds}
>11  Alimony received{>62}{F L11_alimony_received}
>12  Business income or (loss) (Schedule C){>62}{F L12_business}
>13  Capital gain or (loss) (Schedule D){>62}{F L13_capital_gain}
>14  Capital gain distributions not on Schedule D{>62}{F L14_capital_gain_distributions}
>15  Other gains or (losses) (Form 4797){>62}{F L15_other_gains}
>16a IRA distributions{F L16a_ira_total} 16b Taxable{>62}{F L16b_ira_taxable}
>17a Pensions and annuities{F L17a_pensions_total} 17b Taxable{>62}{F L17b_pensions_taxable}
>18  Rents, royalties, partnerships, estates, trusts{>62}{F L18_rents_royalties}
>19  Farm income or (loss) (Schedule F){>62}{F L19_farm}
>20  Unemployment compensation{>62}{F L20_unemployment}
>21a Social security{F L21a_social_security} 21b Taxable{>60}{w L21b_mark}{>62}{F L21b_social_security_taxable}
>22  Other income: {f L22_other_income_kind}{>62}{F L22_other_income}
>23  Add lines 7 through 22. This is your total income{>62}{F L23_total_income}
>Adjustments to Income
>24  Reimbursed employee business expenses{>62}{F L24_employee_business}
>25a Your IRA deduction{>62}{F L25a_ira_you}
>25b Spouse's IRA deduction{>62}{F L25b_ira_spouse}
>26  Self-employed health insurance deduction{>62}{F L26_health_insurance}
>27  Keogh retirement plan and SEP deduction{>62}{F L27_keogh}
>     You{F L27_keogh_you}  Spouse{F L27_keogh_spouse}
>28  Penalty on early withdrawal of savings{>62}{F L28_early_withdrawal}
>29  Alimony paid to {f L29_alimony_recipient} SSN {f L29_recipient_ssn}{>62}{F L29_alimony_paid}
>    Other adjustment: {f Other_adjustment_kind}{>62}{F Other_adjustment}
>30  Add lines 24 through 29. These are your total adjustments{>62}{F L30_adjustments}
>31  Subtract line 30 from line 23. Adjusted gross income{>62}{F L31_agi}
