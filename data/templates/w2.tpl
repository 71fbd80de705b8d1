; W-2 worksheet. w0-19: the taxpayer/spouse and church/government boxes of
; the eight employer rows (w2k the T/S letter, w2k+1 the C/M letter).
>{=###,###.00-}{ 24}W-2 WAGE WORKSHEET{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Employer             T/S C/M Compensation FICA withheld Federal tax
>{f20,20}  {w0,1}   {w1,1}{>30}{F0}{>44}{F15}{>56}{F30}
>{f40,20}  {w2,1}   {w3,1}{>30}{F1}{>44}{F16}{>56}{F31}
>{f60,20}  {w4,1}   {w5,1}{>30}{F2}{>44}{F17}{>56}{F32}
>{f80,20}  {w6,1}   {w7,1}{>30}{F3}{>44}{F18}{>56}{F33}
>{f100,20}  {w8,1}   {w9,1}{>30}{F4}{>44}{F19}{>56}{F34}
>{f120,20}  {w10,1}   {w11,1}{>30}{F5}{>44}{F20}{>56}{F35}
>{f140,20}  {w12,1}   {w13,1}{>30}{F6}{>44}{F21}{>56}{F36}
>{f160,20}  {w14,1}   {w15,1}{>30}{F7}{>44}{F22}{>56}{F37}
>State tax withheld, employers 1-3{>38}{F45}{F46}{F47}
>{>32}4-6{>38}{F48}{F49}{F50}
>{>32}7-8{>38}{F51}{F52}
>{=##,###,##0-}
>{>34}   Taxpayer      Spouse       Total
>1a Compensation shown on W-2s{>34}{F12}{F13}{F14}
>1b Form 2106 excess reimbursements{>34}{F80}{F81}{F82}
>1c Adjustment, Form 4137 line 3{>34}{F83}{F84}{F85}
>2  Wages (to Form 1040 line 7){>34}{F86}{F87}{F88}
>3  FICA withheld{>34}{F27}{F28}{F29}
>4  Social security tax, Form 4137{>34}{F92}{F93}{F94}
>5  Excess FICA (to 1040 line 58){>34}{F89}{F90}{F91}
>6  Federal income tax withheld{>34}{F42}{F43}{F44}
>7  State tax withheld (Schedule A){>34}{F57}{F58}{F59}
>
>{*73}
