// pymhost: a small command-line host for the feature library.
//   pymhost dictionary            lists the dictionary rows the loaded library registered
//   pymhost --library PATH ...    loads the library from PATH instead of the built one
// Exit status 4: the feature library or the run-time data cannot be loaded.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVMetaClass.h"

namespace {

// Returns the exit status for bad arguments, so that main can return the call directly.
int Usage() {
  std::fprintf(stderr,
               "usage: pymhost [--library PATH] dictionary\n"
               "       pymhost [--library PATH] run RECIPE.json [--step OUT.step] [--stl OUT.stl]\n");
  return 2;
}

// Joins the names with commas and gives "-" for an empty list, so the types= column is never
// blank.
std::string LateTypes(const ZOVMetaClass* iMeta) {
  std::string s;
  for (const ZOVMetaClass* t : iMeta->GetLateTypes()) {
    if (!s.empty()) s += ",";
    s += t->IsA();
  }
  return s.empty() ? "-" : s;
}

int Dictionary() {
  // Only what the library registered: the platform's own rows belong to other frameworks.
  std::vector<const ZOVDictionaryRow*> rows;
  // The pointers refer to the elements of Rows() itself, so that table must not change while they
  // are in use.
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    if (std::strcmp(r.implementation->GetFWname(), "PymFeature") == 0) rows.push_back(&r);
  const auto& conds = ZOVDictionary::ConditionalRows();
  for (const ZOVDictionaryRow* row : rows) {
    const ZOVDictionaryRow& r = *row;
    // rfind with position 0 can match only at the start, which makes it a prefix test:
    // "CreateTIEabc" gives TIE, "abcCreateTIE" gives "-".
    const char* how = r.creatorName.rfind("CreateTIE", 0) == 0 ? "TIE" : (r.creatorName.rfind("CreateBOA", 0) == 0 ? "BOA" : "-");
    std::string pre = "-";
    // A condition counts if it names the row's interface and either its class or one that class
    // extends. There is no break, so the last match wins; "-" means no condition and "yes" one
    // without a precondition name.
    for (const ZOVConditionalRow& c : conds)
      if (c.interfaceName == r.interfaceMeta->IsA() &&
          (c.implementationOrType == r.implementation->IsA() || r.implementation->Extends(fct_LookupMetaObject(c.implementationOrType.c_str()))))
        pre = c.preconditionName.empty() ? "yes" : c.preconditionName;
    std::printf("row  %-44s %-44s %s kind=%d types=%s precondition=%s\n", r.implementation->IsA(),
                r.interfaceMeta->IsA(), how, r.implementation->GetTypeOfClass(), LateTypes(r.implementation).c_str(),
                pre.c_str());
  }
  // Unlike the rows above, the conditions are printed without filtering by framework.
  for (const ZOVConditionalRow& c : conds)
    std::printf("cond %-44s %-44s precondition=%s\n", c.implementationOrType.c_str(), c.interfaceName.c_str(),
                c.preconditionName.c_str());
  std::vector<std::string> names = ZOVDictionary::CreationNames();
  for (const std::string& n : names) std::printf("name %s\n", n.c_str());
  std::vector<ZOVMetaClass*> foreign = ZOVDictionary::ForeignMetaClasses();
  for (ZOVMetaClass* m : foreign)
    std::printf("meta %-44s %s %s\n", m->IsA(), m->GetClassId().ToString().c_str(), m->GetFWname());
  std::printf("rows: %zu  conditional rows: %zu  creations by name: %zu  foreign meta-classes: %zu\n", rows.size(),
              conds.size(), names.size(), foreign.size());
  return 0;
}

}  // namespace

int PymHostRun(int argc, char** argv);  // recipe runner (recipe.cpp)

int main(int argc, char** argv) {
  std::string library = ZOV_FEATURE_LIBRARY;
  int i = 1;
  // Recognized only before the command, and only with a value after it.
  if (i + 1 < argc && std::strcmp(argv[i], "--library") == 0) {
    library = argv[i + 1];
    i += 2;
  }
  if (i >= argc) return Usage();
  // RTLD_NOW resolves the functions at once, so an undefined symbol fails here and not in the
  // middle of a run. RTLD_GLOBAL offers the library's symbols to libraries loaded later. The
  // handle is not closed, as the commands below use what the library registered.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    std::fprintf(stderr, "pymhost: cannot load %s: %s\n", library.c_str(), dlerror());
    return 4;
  }
  std::string command = argv[i];
  if (command == "dictionary") return Dictionary();
  // Passes on only what follows the command. For "pymhost --library L run R.json", argc is 5 and i
  // is 3, so one argument is passed, starting at argv[4].
  if (command == "run") return PymHostRun(argc - i - 1, argv + i + 1);
  return Usage();
}
