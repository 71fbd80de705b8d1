; Schedule C, page 2, once per business: cost of goods sold.
>{=##,###,##0-}SCHEDULE C (Form 1040) Page 2{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Part III Cost of Goods Sold and/or Operations
> 1  Inventory at beginning of year{>62}{F60}
> 2  Purchases less cost of items withdrawn for personal use{>62}{F61}
> 3  Cost of labor (do not include salary paid to yourself){>62}{F62}
> 4  Materials and supplies{>62}{F63}
> 5  Other costs{>62}{F64}
> 6  Add lines 1 through 5{>62}{F65}
> 7  Less: Inventory at end of year{>62}{F66}
> 8  Cost of goods sold and/or operations (to page 1, line 2){>62}{F68}
>
>{*73}
