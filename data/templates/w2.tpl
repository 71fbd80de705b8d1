; W-2 worksheet. The work text: the taxpayer/spouse and church/government
; letters of the eight employer rows, as the record keeps them.
name w0 E1_owner_box
name w1 E1_kind_box
name w2 E2_owner_box
name w3 E2_kind_box
name w4 E3_owner_box
name w5 E3_kind_box
name w6 E4_owner_box
name w7 E4_kind_box
name w8 E5_owner_box
name w9 E5_kind_box
name w10 E6_owner_box
name w11 E6_kind_box
name w12 E7_owner_box
name w13 E7_kind_box
name w14 E8_owner_box
name w15 E8_kind_box
names f W010
>{=###,###.00-}{ 24}W-2 WAGE WORKSHEET{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Employer             T/S C/M Compensation FICA withheld Federal tax
>{f E1_employer}  {w E1_owner_box}   {w E1_kind_box}{>30}{F E1_wages}{>44}{F E1_fica}{>56}{F E1_federal}
>{f E2_employer}  {w E2_owner_box}   {w E2_kind_box}{>30}{F E2_wages}{>44}{F E2_fica}{>56}{F E2_federal}
>{f E3_employer}  {w E3_owner_box}   {w E3_kind_box}{>30}{F E3_wages}{>44}{F E3_fica}{>56}{F E3_federal}
>{f E4_employer}  {w E4_owner_box}   {w E4_kind_box}{>30}{F E4_wages}{>44}{F E4_fica}{>56}{F E4_federal}
>{f E5_employer}  {w E5_owner_box}   {w E5_kind_box}{>30}{F E5_wages}{>44}{F E5_fica}{>56}{F E5_federal}
>{f E6_employer}  {w E6_owner_box}   {w E6_kind_box}{>30}{F E6_wages}{>44}{F E6_fica}{>56}{F E6_federal}
>{f E7_employer}  {w E7_owner_box}   {w E7_kind_box}{>30}{F E7_wages}{>44}{F E7_fica}{>56}{F E7_federal}
>{f E8_employer}  {w E8_owner_box}   {w E8_kind_box}{>30}{F E8_wages}{>44}{F E8_fica}{>56}{F E8_federal}
>State tax withheld, employers 1-3{>38}{F E1_state}{F E2_state}{F E3_state}
>{>32}4-6{>38}{F E4_state}{F E5_state}{F E6_state}
>{>32}7-8{>38}{F E7_state}{F E8_state}
>{=##,###,##0-}
>{>34}   Taxpayer      Spouse       Total
>1a Compensation shown on W-2s{>34}{F L1a_compensation_you}{F L1a_compensation_spouse}{F L1a_compensation}
>1b Form 2106 excess reimbursements{>34}{F L1b_excess_2106_you}{F L1b_excess_2106_spouse}{F L1b_excess_2106}
>1c Adjustment, Form 4137 line 3{>34}{F L1c_form4137_you}{F L1c_form4137_spouse}{F L1c_form4137}
>2  Wages (to Form 1040 line 7){>34}{F L2_wages_you}{F L2_wages_spouse}{F L2_wages}
>3  FICA withheld{>34}{F L3_fica_you}{F L3_fica_spouse}{F L3_fica}
>4  Social security tax, Form 4137{>34}{F L4_form4137_tax_you}{F L4_form4137_tax_spouse}{F L4_form4137_tax}
>5  Excess FICA (to 1040 line 58){>34}{F L5_excess_fica_you}{F L5_excess_fica_spouse}{F L5_excess_fica}
>6  Federal income tax withheld{>34}{F L6_federal_you}{F L6_federal_spouse}{F L6_federal}
>7  State tax withheld (Schedule A){>34}{F L7_state_you}{F L7_state_spouse}{F L7_state}
>
>{*73}
