; Schedule B: interest (sections 0 to 2, B010), dividends (section 3,
; B020) and the foreign accounts and trusts questions (section 4, B030;
; w0-2 and w3-5 their YES/NO words, f20 the foreign country). Section 1
; prints only when there is tax-exempt interest.
>{=##,###,##0-}SCHEDULE B (Form 1040)  Interest and Dividend Income{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Part I   Interest Income{>49}Tax-exempt
> 1 Seller-financed: {f10,35}{>62}{F1}
> 2 Other interest income
>   {f45,35}{>38}{F22}{>62}{F2}
>   {f80,35}{>38}{F23}{>62}{F3}
>   {f115,35}{>38}{F24}{>62}{F4}
>   {f150,35}{>38}{F25}{>62}{F5}
>   {f185,35}{>38}{F26}{>62}{F6}
>   {f220,35}{>38}{F27}{>62}{F7}
>   {f255,35}{>38}{F28}{>62}{F8}
>   {f290,35}{>38}{F29}{>62}{F9}
>   {f325,35}{>38}{F30}{>62}{F10}
>   {f360,35}{>38}{F31}{>62}{F11}
>   {f395,35}{>38}{F32}{>62}{F12}
>   {f430,35}{>38}{F33}{>62}{F13}
>   {f465,35}{>38}{F34}{>62}{F14}
>   Total interest received{>62}{F19}{|}
section 1
>   Less tax-exempt interest (to Form 1040 line 8b){>62}{F39}{|}
section 2
> 3 Taxable interest (to Form 1040 line 8a){>62}{F20}
>{|}
section 3
>Part II  Dividend Income
> 4 Dividend income from:
>   {f10,35}{>62}{F1}
>   {f45,35}{>62}{F2}
>   {f80,35}{>62}{F3}
>   {f115,35}{>62}{F4}
>   {f150,35}{>62}{F5}
>   {f185,35}{>62}{F6}
>   {f220,35}{>62}{F7}
>   {f255,35}{>62}{F8}
>   {f290,35}{>62}{F9}
>   {f325,35}{>62}{F10}
>   {f360,35}{>62}{F11}
>   {f395,35}{>62}{F12}
>   {f430,35}{>62}{F13}
> 5 Add the amounts on line 4{>62}{F20}
> 6 Capital gain distributions{>50}{F21}
> 7 Nontaxable distributions{>50}{F22}
> 8 Add lines 6 and 7{>62}{F23}
> 9 Subtract line 8 from line 5 (to Form 1040 line 9){>62}{F24}
>{|}
section 4
>Part III Foreign Accounts and Foreign Trusts
>10 At any time during 1988, did you have an interest in or a
>   signature or other authority over a financial account in a
>   foreign country?{>66}{w0,3}
>   If "Yes," name of the foreign country{>40}{f20,26}
>11 Were you the grantor of, or transferor to, a foreign trust
>   which existed during 1988?{>66}{w3,3}
>
>{*73}
