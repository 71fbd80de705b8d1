; Form 1040, page 2. The work text the driver fills: boxes, form numbers,
; annotations and the date of the preparer's signature.
name w0 L33a_you_65_box
name w1 L33a_you_blind_box
name w2 L33a_spouse_65_box
name w3 L33a_spouse_blind_box
name w4 L33b_dependent_box
name w5 L33c_no_standard_box
name w6 L34_itemizing_box
name w7 L37_under_14_box
name w8 L38_table_box
name w9 L38_schedules_box
name w10 L38_form8615_box
name w11 L39_form4970_box
name w12 L39_form4972_box
name w13 L44_form3800_box
name w14 L44_form_box
name w15 L50_form4255_box
name w16 L50_form8611_box
name w17 L54_forms_1099_box
name w18 L65_form2210_box
name w19 Preparer_self_employed_box
name w30,25 L46_annotations
name w55,4 L44_first_form
name w60,4 L44_second_form
name w68,4 L51_rrta_word
name w72,24 L53_annotations
name w96,15 L60_annotations
name w112,16 L61_annotations
name w150,8 Preparer_date
names f 1040B
>{=##,###,##0-}Form 1040 (1988)  Page 2
>{n21,55} SSN {n10,11}
>Tax Computation
>32  Amount from line 31 (adjusted gross income){>62}{F L32_agi}
>33a Check if: You were 65 or over {w L33a_you_65_box}  Blind {w L33a_you_blind_box}
>{>10}Spouse was 65 or over {w L33a_spouse_65_box}  Blind {w L33a_spouse_blind_box}  Boxes checked{>62}{F L33a_boxes}
>33b Someone can claim you as a dependent{>60}{w L33b_dependent_box}
>    Earned income {F L33b_wages}{F L33b_other_earned_1}{F L33b_other_earned_2}{>62}{F L33b_earned_income}
>33c Spouse itemizes on separate return or dual-status alien{>60}{w L33c_no_standard_box}
>34  Itemizing {w L34_itemizing_box}  Itemized deductions{>38}{F L34_itemized}
>{>15}Standard deduction{>38}{F L34_standard}{>62}{F L34_deduction}
>35  Subtract line 34 from line 32{>62}{F L35_agi_less_deduction}
>36  Multiply $1,950 by the total number of exemptions{>62}{F L36_exemptions}
>37  Taxable income. Subtract line 36 from line 35{>62}{F L37_taxable_income}
>    Under 14 with investment income over $1,000{>60}{w L37_under_14_box}
>38  Tax. Check if from {w L38_table_box} Tax Table  {w L38_schedules_box} Tax Rate Schedules{>62}{F L38_tax}
>{>20}{w L38_form8615_box} Form 8615{>62}{F L38_form8615_tax}
>39  Additional taxes. Check if from {w L39_form4970_box} Form 4970  {w L39_form4972_box} Form 4972{>62}{F L39_form4970}
>40  Add lines 38 and 39{>62}{F L40_tax}
>Credits
>41  Child and dependent care credit {f L41_amt}{>50}{F L41_child_care}
>42  Credit for the elderly or disabled {f L42_amt}{>50}{F L42_elderly}
>43  Foreign tax credit{>50}{F L43_foreign_tax}
>44  General business credit {w L44_form3800_box} Form 3800 {w L44_form_box} Form {w L44_first_form} {w L44_second_form}
>{>2}3800{F L44_form3800}3468{F L44_form3468}5884{F L44_form5884}6478{F L44_form6478}
>{>2}6765{F L44_form6765}8586{F L44_form8586}8609{F L44_form8609}{>50}{F L44_business_credit}
>45  Credit for prior year minimum tax{>50}{F L45_prior_year_minimum}
>46  Add lines 41 through 45 {w L46_annotations}{>62}{F L46_credits}
>47  Subtract line 46 from line 40{>62}{F L47_tax_less_credits}
>Other Taxes
>48  Self-employment tax (Schedule SE){>62}{F L48_self_employment}
>49  Alternative minimum tax (Form 6251){>62}{F L49_minimum_tax}
>50  Recapture taxes. {w L50_form4255_box} Form 4255{F L50_form4255}  {w L50_form8611_box} Form 8611{F L50_form8611}
>{>62}{F L50_recapture}
>51  Social security tax on tips (Form 4137){F L51_form4137}  {w L51_rrta_word}{F L51_rrta}
>{>62}{F L51_tips_tax}
>52  Tax on an IRA or a qualified retirement plan{>62}{F L52_ira_tax}
>    Other taxes {w L53_annotations}{F L52_aeic}{F L52_epp}
>    {f L52_other_kind}{>62}{F L52_other}
>53  Add lines 47 through 52. This is your total tax{>62}{F L53_total_tax}
>Payments
>54  Federal income tax withheld{>39}{w L54_forms_1099_box}  W-2{F L54_w2_withheld}
>{>44}1099{F L54_1099_withheld}{>62}{F L54_withheld}
>55  1988 estimated tax payments{>50}{F L55_estimated}
>56  Earned income credit{>50}{F L56_eic}
>57  Amount paid with Form 4868{>50}{F L57_form4868}
>58  Excess social security and RRTA tax{>50}{F L58_excess_fica}
>59  Credit for tax on gasoline and fuels{>50}{F L59_fuel_credit}
>60  Reg. inv. co. credit {w L60_annotations}{>50}{F L60_form2439}
>    {F L60_form4469}{F L60_owpt} {w L61_annotations}
>61  Add lines 54 through 60. These are your total payments{>62}{F L61_payments}
>Refund or Amount You Owe
>62  Amount overpaid{>62}{F L62_overpaid}
>63  Amount to be refunded to you{>62}{F L63_refund}
>64  Applied to 1989 estimated tax{F L64_applied_wanted}{>50}{F L64_applied}
>65  Amount you owe{>62}{F L65_owed}
>    Estimated tax penalty{F L65_penalty}   Form 2210 attached {w L65_form2210_box}
>
>Preparer  {d114,25}  Date {w Preparer_date}  Self-employed {w Preparer_self_employed_box}
>SSN {d139,12}  Firm {d2,30}  EIN {d102,12}
>{>20}{d32,30}  ZIP {d92,10}
