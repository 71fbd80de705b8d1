// The constant tables of the 1988 return: standard deductions, the
// additional amount per box of a dependent, and the tax rate schedules with
// the tax table built on them.
#pragma once

#include <cstdint>

namespace calc {

inline constexpr int kFilingStatuses = 5;

// Whole dollars, by the number of boxes marked on line 33a (0 to 4) and the
// filing status index (0 single, 1 joint, 2 separate, 3 head of household,
// 4 qualifying widow(er)). Single and head of household have only two boxes;
// a widow(er) counts two at most too (no spouse on the return), so that
// column's rows 3 and 4 are never reached.
inline constexpr int16_t StandardDeduction[5][kFilingStatuses] = {
    {3000, 5000, 2500, 4400, 5000},
    {3750, 5600, 3100, 5150, 5600},
    {4500, 6200, 3700, 5900, 6200},
    {0, 6800, 4300, 0, 6800},
    {0, 7400, 4900, 0, 7400},
};

// Added for each box when a dependent's standard deduction is limited.
inline constexpr int16_t AdditionalPerBox[kFilingStatuses] = {750, 600, 600, 750, 600};

// One row of a rate schedule: from the threshold on, the tax at the
// threshold plus rate percent of the excess. Cents.
struct RateRow {
  int32_t threshold;
  int32_t tax;
  int16_t rate;
};
using RateSchedule = RateRow[4];

inline constexpr RateSchedule SingleSchedule = {
    {0, 0, 15}, {1785000, 267750, 28}, {4315000, 976150, 33}, {8956000, 2507680, 33}};
inline constexpr RateSchedule JointSchedule = {
    {0, 0, 15}, {2975000, 446250, 28}, {7190000, 1626450, 33}, {14925000, 4179000, 33}};
inline constexpr RateSchedule SeparateSchedule = {
    {0, 0, 15}, {1487500, 223125, 28}, {3595000, 813225, 33}, {11330000, 3365775, 33}};
inline constexpr RateSchedule HeadOfHouseholdSchedule = {
    {0, 0, 15}, {2390000, 358500, 28}, {6165000, 1415500, 33}, {12379000, 3466120, 33}};

// By filing status 1 to 5; a qualifying widow(er) uses the joint schedule.
inline constexpr const RateSchedule* Schedules[kFilingStatuses] = {
    &SingleSchedule, &JointSchedule, &SeparateSchedule, &HeadOfHouseholdSchedule,
    &JointSchedule};

// The per-exemption limit of the 5 % surcharge above the last threshold:
// 28 % of $1,950, in cents.
inline constexpr int32_t kExemptionPhaseOut = 54600;

// Filing status 1-5 as an index 0-4; a status outside that range (a return
// whose status was never keyed) is computed as single.
int FilingStatusIndex(int32_t status);

// The 1988 tax of a taxable income in whole dollars: the tax table below
// $50,000, the rate schedules from there on.
int32_t TaxFromTable(int32_t income, int32_t status, int32_t exemptions);

}  // namespace calc
