// Every value drawn stays within what its field takes on the screen (the
// W-2 columns hold $999,999.99 of wages and $99,999.99 of tax, whole-dollar
// fields 9,999,999), so that each return computes and could be typed.
#include "synthetic_returns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace t88calc {

namespace {

// SplitMix64: a good spread from a plain counter, so that each return is
// drawn from its own number and any range of them can be made alone.
struct Draw {
  uint64_t s;
  uint64_t Next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Unit() < p; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // Spread evenly over the orders of magnitude from lo to hi.
  double LogBetween(double lo, double hi) {
    return std::exp(std::log(lo) + Unit() * (std::log(hi) - std::log(lo)));
  }
};

struct Line {
  std::string& out;
  bool first_record = true, first_field = true;

  void Record(const char* code) {
    out += first_record ? "\"" : "},\"";
    out += code;
    out += "\":{";
    first_record = false;
    first_field = true;
  }
  void Key(const char* name) {
    out += first_field ? "\"" : ",\"";
    out += name;
    out += "\":";
    first_field = false;
  }
  void Cents(const char* name, int64_t cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    Key(name);
    out += text;
  }
  void Dollars(const char* name, int64_t dollars) {
    Key(name);
    out += std::to_string(dollars);
  }
  void Text(const char* name, const char* text) {
    Key(name);
    out += '"';
    out += text;
    out += '"';
  }
};

const char* Name(const char* prefix, int n) {
  static char text[8];
  std::snprintf(text, sizeof text, "%s%d", prefix, n);
  return text;
}

}  // namespace

void SyntheticReturn(uint64_t i, std::string& out) {
  Draw d{i * 0x2545F4914F6CDD1Dull + 1};
  // Filing status roughly as the returns of the year were filed.
  const double u = d.Unit();
  const int status = u < 0.42 ? 1 : u < 0.84 ? 2 : u < 0.87 ? 3 : u < 0.98 ? 4 : 5;
  const bool joint = status == 2;

  out += "{\"id\":";
  out += std::to_string(i);
  out += ",\"records\":{";
  Line l{out};
  // The taxpayer screen will not be left without the names and numbers.
  l.Record("0010");
  l.Text("P1", "SYNTH");
  l.Text("P31", joint ? "PAT & SAM SYNTHETIC" : "PAT SYNTHETIC");
  l.Text("P191", "000-00-0001");
  l.Text("P331", "PAT SYNTHETIC");
  if (joint) {
    l.Text("P202", "000-00-0002");
    l.Text("P371", "SAM SYNTHETIC");
  }
  l.Text("P9", Name("", status));

  // Wages: none for one return in eight, else spread from $500 to $5 million
  // over the employers.
  const int employers = d.Chance(0.12) ? 0 : 1 + d.Below(joint ? 4 : 2);
  const double total = d.LogBetween(500, 5e6);
  if (employers > 0) {
    l.Record("W010");
    for (int k = 0; k < employers; ++k) {
      // The worksheet's columns hold at most $999,999.99 of wages and
      // $99,999.99 of tax a statement.
      const int64_t wages = std::min<int64_t>(
          static_cast<int64_t>(total / employers * (0.5 + d.Unit()) * 100), 99999999);
      const bool spouse = joint && k % 2 == 1;
      l.Text(Name("P", 2 * k + 1), spouse ? "S" : "T");
      if (d.Chance(0.03)) l.Text(Name("P", 2 * k + 2), d.Chance(0.5) ? "C" : "M");
      l.Cents(Name("F", k), wages);
      l.Cents(Name("F", 15 + k),
              std::min<int64_t>(wages * 751 / 10000, d.Chance(0.1) ? 340000 : 337950));
      l.Cents(Name("F", 30 + k), std::min<int64_t>(wages * (8 + d.Below(20)) / 100, 9999999));
      if (d.Chance(0.8))
        l.Cents(Name("F", 45 + k), std::min<int64_t>(wages * d.Below(7) / 100, 9999999));
    }
  }
  if (d.Chance(0.5)) {
    l.Record("B010");
    const int payers = 1 + d.Below(3);
    for (int k = 1; k <= payers; ++k)
      l.Dollars(Name("F", k), static_cast<int64_t>(d.LogBetween(5, total / 5 + 10)));
    if (d.Chance(0.2)) l.Dollars("F22", static_cast<int64_t>(d.LogBetween(5, 5000)));
  }
  if (d.Chance(0.25)) {
    l.Record("B020");
    l.Dollars("F1", static_cast<int64_t>(d.LogBetween(5, total / 3 + 10)));
    if (d.Chance(0.3)) l.Dollars("F21", static_cast<int64_t>(d.LogBetween(5, 2000)));
  }
  const int businesses = d.Chance(0.8) ? 0 : d.Chance(0.75) ? 1 : 2;
  if (businesses > 0) {
    l.Record("C010");
    for (int b = 0; b < businesses; ++b) {
      out += b == 0 ? "\"" : "},\"";
      out += static_cast<char>('A' + b);
      out += "\":{";
      l.first_field = true;
      const int64_t gross = static_cast<int64_t>(d.LogBetween(1000, 2e6));
      l.Text("P2", joint && b == 1 ? "S" : "T");
      l.Dollars("F5", gross);
      // Expenses from a small part of the receipts to more than all of them.
      l.Dollars("F15", static_cast<int64_t>(gross * d.Unit() * 0.4));
      l.Dollars("F20", static_cast<int64_t>(gross * d.Unit() * 0.4));
      if (d.Chance(0.3)) l.Dollars("F30", static_cast<int64_t>(gross * d.Unit() * 0.5));
    }
    out += "}";
  }
  if (d.Chance(0.35)) {
    l.Record("A010");
    if (d.Chance(0.3)) l.Dollars("F1", static_cast<int64_t>(d.LogBetween(100, 40000)));
    l.Dollars("F9", static_cast<int64_t>(d.LogBetween(200, 30000)));
    l.Dollars("F14", static_cast<int64_t>(d.LogBetween(500, 60000)));
    if (d.Chance(0.6)) l.Dollars("F24", static_cast<int64_t>(d.LogBetween(20, 20000)));
  }
  l.Record("1040A");
  l.Text("P1", d.Chance(0.04) ? "N" : "Y");
  l.Text("P2", joint ? "Y" : "N");
  if (status != 1 && status != 3) l.Dollars("F52", d.Below(5));
  if (d.Chance(0.1))
    l.Dollars("F25", static_cast<int64_t>(d.LogBetween(100, 2000)));  // an IRA deduction
  // Line 33a: 65 or over, blind; the spouse's boxes on a joint return.
  l.Record("1040B");
  l.Text("P1", d.Chance(0.12) ? "Y" : "N");
  l.Text("P2", d.Chance(0.02) ? "Y" : "N");
  if (joint) {
    l.Text("P3", d.Chance(0.12) ? "Y" : "N");
    l.Text("P4", d.Chance(0.02) ? "Y" : "N");
  }
  if (d.Chance(0.15)) l.Dollars("F49", static_cast<int64_t>(d.LogBetween(100, total / 4 + 200)));
  out += "}}}\n";
}

}  // namespace t88calc
