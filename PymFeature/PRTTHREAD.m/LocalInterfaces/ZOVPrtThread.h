#ifndef ZOVPrtThread_h
#define ZOVPrtThread_h
// The build object of a thread: created and owned by the thread's feature object, it runs its build
// (mode 0) and its preview (mode 1) and copies the thread's values onto the part's hole data.
#include <vector>

#include "ZOVBaseUnknown.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVThreadStandardTable.h"

class ZOVPrtThreadExt;

class ZOVPrtThread : public ZOVBaseUnknown {
 public:
  explicit ZOVPrtThread(ZOVPrtThreadExt* iOwner) : _owner(iOwner) {}
  ~ZOVPrtThread() override { _owner = nullptr; }

  // 0 without the part's geometry factory; else the answer of the build run (1 for a preview).
  int Build(int* iMode);
  // The thread's values onto the part's hole data: depth, diameter, pitch, side, the standard table
  // and, with a table, the description.
  void UpdatePartThreadData();

 private:
  // The inputs: the faces (checked), the values and the standard, resolved in the body before.
  struct Inputs {
    ZOVPrtThreadInput in;
    ZOVThreadStandardTable standard;
    std::vector<ZOVCell_var> held;
    ZOVBody_var bodyIn;
    ZOVISpecObject_var featureIn;
  };
  void Run(int iMode);
  void ReadInputs(Inputs& oInputs);
  // The values found written back into the thread, and its placement kept by its private services.
  void WriteSupportValues(const Inputs& iInputs, const ZOVPrtThreadResult& iResult);
  // A depth beyond the support's, on the part's synchronisation-failure report (the thread's only
  // entry there).
  void ReportDepthWarning(const ZOVPrtThreadResult& iResult);
  // Result-out: a copy of result-in, with its procedural report; the configuration stored.
  void MakeResult(const Inputs& iInputs);

  ZOVPrtThreadExt* _owner;  // not counted: the owner outlives its build object
};

#endif
