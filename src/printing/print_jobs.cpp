#include "printing/print_jobs.h"

#include <cstring>

#include "print_templates.h"
#include "printing/form_drivers.h"

namespace printing {

InstanceList SchCInstances = {"C010", false, {}};
InstanceList SuppInstances = {"W090", false, {}};

PrintJob PrintJobs[kJobs] = {
    {PrintOrderForm, &TemplateOrder, nullptr, 0},
    {Print1040Page1, &TemplateF1040p1, nullptr, kNeedsCalc | kIrsForm},
    {Print1040Page2, &TemplateF1040p2, nullptr, kNeedsCalc | kIrsForm},
    {Print1040Page1, &TemplateF1040p1, nullptr, kNeedsCalc},
    {Print1040Page2, &TemplateF1040p2, nullptr, kNeedsCalc},
    {PrintScheduleA, &TemplateScha, nullptr, kNeedsCalc},
    {PrintScheduleB, &TemplateSchb, nullptr, kNeedsCalc},
    {PrintScheduleC1, &TemplateSchc1, &SchCInstances, 0},
    {PrintScheduleC2, &TemplateSchc2, &SchCInstances, 0},
    {PrintW2Worksheet, &TemplateW2, nullptr, kNeedsCalc},
    {PrintSupplemental, &TemplateSupp, &SuppInstances, 0},
    {PrintExceptions, &TemplateExc, nullptr, kNeedsCalc},
};

const int8_t* PrintList(PrintListId id) {
  static constexpr int8_t kNone[] = {-1};
  static constexpr int8_t kOrder[] = {0, -1};
  static constexpr int8_t k1040[] = {1, 2, -1};
  static constexpr int8_t kSchA[] = {5, -1};
  static constexpr int8_t kSchB[] = {6, -1};
  static constexpr int8_t kSchC[] = {7, 8, -1};
  static constexpr int8_t kW2[] = {9, -1};
  static constexpr int8_t kSupp[] = {10, -1};
  static constexpr int8_t kExc[] = {11, -1};
  static constexpr int8_t kAll[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, -1};
  switch (id) {
    case PrintListId::Order: return kOrder;
    case PrintListId::F1040: return k1040;
    case PrintListId::SchA: return kSchA;
    case PrintListId::SchB: return kSchB;
    case PrintListId::SchC: return kSchC;
    case PrintListId::W2: return kW2;
    case PrintListId::Supp: return kSupp;
    case PrintListId::Exc: return kExc;
    case PrintListId::All: return kAll;
    case PrintListId::None: break;
  }
  return kNone;
}

void BuildQueue(const int8_t* list, QueueEntry* queue, bool& needs_calc, bool& irs,
                void (*list_selectors)(char* buffer, const char* code)) {
  for (PrintJob& job : PrintJobs) {
    if (job.instances != nullptr) job.instances->enumerated = false;
  }
  needs_calc = false;
  irs = false;
  int n = 0;
  for (int i = 0; list[i] >= 0; ++i) {
    PrintJob& job = PrintJobs[list[i]];
    if (job.options & kNeedsCalc) needs_calc = true;
    if (job.options & kIrsForm) irs = true;
    if (job.instances == nullptr) {
      queue[n++] = {list[i], ' '};
      continue;
    }
    if (job.options & kQueuedWithPrevious) continue;
    InstanceList& inst = *job.instances;
    if (!inst.enumerated) {
      std::memset(inst.letters, 0, sizeof inst.letters);
      list_selectors(inst.letters, inst.code);
      inst.letters[kMaxInstances] = '\0';
      inst.enumerated = true;
    }
    for (const char* letter = inst.letters; *letter != '\0'; ++letter) {
      queue[n++] = {list[i], *letter};
      // Pages of one instance print together: page 1 and page 2 of a
      // business before the next business.
      for (int k = i + 1; list[k] >= 0 && PrintJobs[list[k]].instances == job.instances; ++k) {
        PrintJobs[list[k]].options |= kQueuedWithPrevious;
        queue[n++] = {list[k], *letter};
      }
    }
  }
  queue[n] = {-1, ' '};
}

}  // namespace printing
