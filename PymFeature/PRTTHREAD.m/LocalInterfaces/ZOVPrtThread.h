#ifndef ZOVPrtThread_h
#define ZOVPrtThread_h
// The build object of a thread: created and owned by the thread's feature object, it runs its build
// (mode 0) and its preview (mode 1) and copies the thread's values onto the part's hole data.
#include <vector>

#include "ZOVISpecObject.h"
#include "ZOVBaseUnknown.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVThreadStandardTable.h"

class ZOVPrtThreadExt;

class ZOVPrtThread : public ZOVBaseUnknown {
 public:
  explicit ZOVPrtThread(ZOVPrtThreadExt* iOwner) : _owner(iOwner) {}
  ~ZOVPrtThread() override { _owner = nullptr; }

  // 0 without the part's geometry factory; 1 for a deactivated thread and for a preview.
  int Build(int* iMode);
  // The thread's values onto the part's hole data: depth, diameter, pitch, side, the standard table
  // and, with a table, the description.
  void UpdatePartThreadData();

 private:
  // The steps of a build (mode 0) or a preview (1): the faces and levels checked, the placement
  // computed by the thread's private services, the support values written, the result made.
  void Run(int iMode);
  // The preview's frame: the transaction, the update error cleared, a deactivated thread left as it is.
  int Preview();
  // The support's feature lies in the thread's body or in a body above it.
  bool SupportInThreadBody(const ZOVISpecObject_var& iSupport);
  // The support's first face is a cylinder or a cone; from level 103 on every face it selects is.
  bool SupportIsRevolved(const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iFeatureIn, int iLevel);
  // The thread or one of its fathers is a user feature.
  bool InUserFeature();
  // Diameter, pitch and description from the standard's size (a shaft's thread without diameter
  // takes the support's), the internal diameter and the parameters' access.
  void ApplyStandardSize(int iKind, double iSupportDiameter);
  // A depth beyond the support's, on the part's synchronisation-failure report (the thread's only
  // entry there).
  void ReportDepthWarning(bool iTooDeep);
  // Result-out: a copy of result-in, with its procedural report.
  void MakeResult(const ZOVISpecObject_var& iSupport, ZOVPrtContextualBuildData& ioRun);
  // What the build found, for the thread's volume and placement readers.
  void KeepPlacement(int iKind, double iSupportDiameter, bool iTooDeep);

  ZOVPrtThreadExt* _owner;  // not counted: the owner outlives its build object
};

#endif
