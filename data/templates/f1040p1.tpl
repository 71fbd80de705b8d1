; Form 1040, page 1: label, filing status, exemptions, income, adjustments.
; Work text: w0-1 and w2-3 the campaign fund yes/no boxes of you and your
; spouse, w4-8 the filing status boxes, w9-10 the year the spouse died,
; w11-19 the exemption and dependant boxes, w20 "D" or the box filler in
; front of line 21b.
>{=##,###,##0-}Form 1040  U.S. Individual Income Tax Return            1988
>
>Name  {a30,45}
>Addr  {a75,45}
>City  {a155,35}
>Your social security number {a190,11}   Spouse's {a201,11}
>Presidential Election Campaign   You: Yes {w0,1} No {w1,1}
>                               Spouse: Yes {w2,1} No {w3,1}
>Filing Status
> 1 {w4,1} Single
> 2 {w5,1} Married filing joint return (even if only one had income)
> 3 {w6,1} Married filing separately. Spouse's name: {a212,17}
> 4 {w7,1} Head of household. Qualifying person: {a232,30}
> 5 {w8,1} Qualifying widow(er) with dependent child. Year spouse died 19{w9,2}
>Exemptions
> 6a {w11,1} Yourself    6b {w12,1} Spouse               No. of boxes{>62}{F51}
> 6c Dependents: name        under 5  SSN          relation   months
>    {f100,17}      {w13,1}    {f118,11}  {f129,8}   {f139,4}
>    {f150,17}      {w14,1}    {f168,11}  {f179,8}   {f189,4}
>    {f200,17}      {w15,1}    {f218,11}  {f229,8}   {f239,4}
>    {f250,17}      {w16,1}    {f268,11}  {f279,8}   {f289,4}
>    {f300,17}      {w17,1}    {f318,11}  {f329,8}   {f339,4}
>    {f350,17}      {w18,1}    {f368,11}  {f379,8}   {f389,4}
>    Lived with you{F52}  did not{F53}  other{F54}
> 6d {w19,1} Dependent child under pre-1985 agreement
> 6e Total number of exemptions claimed{>62}{F59}
>Income
> 7  Wages, salaries, tips, etc. (attach Forms W-2){>62}{F1}
> 8a Taxable interest income (also Schedule B){>62}{F2}
> 8b Tax-exempt interest (not on line 8a){>50}{F17}
> 9  Dividend income (also Schedule B){>62}{F3}
>10  Taxable refunds of state and local income taxes{>62}{F4}
>11  Alimony received{>62}{F5}
>12  Business income or (loss) (Schedule C){>62}{F6}
>13  Capital gain or (loss) (Schedule D){>62}{F7}
>14  Capital gain distributions not on Schedule D{>62}{F16}
>15  Other gains or (losses) (Form 4797){>62}{F8}
>16a IRA distributions{F60} 16b Taxable{>62}{F61}
>17a Pensions and annuities{F18} 17b Taxable{>62}{F9}
>18  Rents, royalties, partnerships, estates, trusts{>62}{F10}
>19  Farm income or (loss) (Schedule F){>62}{F11}
>20  Unemployment compensation{>62}{F12}
>21a Social security{F19} 21b Taxable{>60}{w20,1}{>62}{F13}
>22  Other income: {f35,21}{>62}{F14}
>23  Add lines 7 through 22. This is your total income{>62}{F20}
>Adjustments to Income
>24  Reimbursed employee business expenses{>62}{F22}
>25a Your IRA deduction{>62}{F23}
>25b Spouse's IRA deduction{>62}{F24}
>26  Self-employed health insurance deduction{>62}{F25}
>27  Keogh retirement plan and SEP deduction{>62}{F26}
>     You{F40}  Spouse{F41}
>28  Penalty on early withdrawal of savings{>62}{F27}
>29  Alimony paid to {f57,13} SSN {f72,11}{>62}{F28}
>    Other adjustment: {f84,15}{>62}{F29}
>30  Add lines 24 through 29. These are your total adjustments{>62}{F30}
>31  Subtract line 30 from line 23. Adjusted gross income{>62}{F31}
