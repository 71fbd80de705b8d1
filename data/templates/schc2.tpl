; Schedule C, page 2, once per business: cost of goods sold.
names f C010
>{=##,###,##0-}SCHEDULE C (Form 1040) Page 2{>69}1988
>
>{n21,55} SSN {n10,11}
>{*73}
>Part III Cost of Goods Sold and/or Operations
> 1  Inventory at beginning of year{>62}{F P3_L1_inventory_start}
> 2  Purchases less cost of items withdrawn for personal use{>62}{F P3_L2_purchases}
> 3  Cost of labor (do not include salary paid to yourself){>62}{F P3_L3_labor}
> 4  Materials and supplies{>62}{F P3_L4_materials}
> 5  Other costs{>62}{F P3_L5_other_costs}
> 6  Add lines 1 through 5{>62}{F P3_L6_total}
> 7  Less: Inventory at end of year{>62}{F P3_L7_inventory_end}
> 8  Cost of goods sold and/or operations (to page 1, line 2){>62}{F P3_L8_cost_of_goods}
>
>{*73}
