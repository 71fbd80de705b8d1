// The names of a record's fields, gathered from the name column of every
// screen that shows the record and from the sources' record sections: one
// name is one field (kind and place) within its record, and one field has at
// most one name. Written out as a C++ header of constants and tables, and as
// a plain list for the template compiler.
#pragma once

#include <string>
#include <vector>

#include "screenc/catalogue.h"
#include "screenc/diagnostics.h"
#include "screenc/screen_source.h"

namespace screenc {

struct NamedField {
  std::string name;
  bool numeric = false;
  int at = 0;  // numeric: index in the numeric part (from 0); text: position (from 1)
  int width = 0;
  int type = 0;
  int count = 1;
  std::string file;  // where it was first named, for messages
  int line = 0;
};

struct NamedRecord {
  std::string code;  // the catalogue's record code, without padding
  std::vector<NamedField> fields;  // in the order first named
};

// Adds the names of one source, shown under catalogue row `row`, to records.
void CollectNames(const CatalogueRow& row, const ScreenSource& src, const std::string& file,
                  std::vector<NamedRecord>& records, Diagnostics& diag);

// "1040B" -> "fields_1040b": the namespace of a record's names.
std::string RecordNamespace(const std::string& code);

// The generated header: per record a namespace of constants and a table of
// (name, kind, place, width, type, decimals, count); then the table of records.
std::string EmitFieldNamesHeader(const std::vector<NamedRecord>& records);

// One line per name, "record name N|T place width count", for tools that
// read the names without compiling C++.
std::string EmitFieldNamesList(const std::vector<NamedRecord>& records);

}  // namespace screenc
