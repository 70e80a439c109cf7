#define ZOV_FRAMEWORK_NAME "MechModeler"
// The B-rep elements of a mechanical feature's result (code extension of "MechanicalFeature").
#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"

class ZOVMfGeometryAccessExt : public virtual ZOVIMfGeometryAccess {
  ZOVDeclareClass;

 public:
  ZOVMfGeometryAccessExt() = default;
  ~ZOVMfGeometryAccessExt() override = default;

  int GetBReps(int iMode, ZOVListValZOVBaseUnknown_var& ioElements) override {
    ZOVBaseUnknown* feature = GetImpl();
    ZOVBody* body = feature ? ZOVMfNaming::GetBody(feature) : nullptr;
    const int before = ioElements.Size();
    for (int dimension = 2; body && dimension >= 0; --dimension) {
      if (iMode != 0 && dimension != iMode - 1) continue;
      for (int k = 1; k <= body->GetNbCells(dimension); ++k) {
        ZOVIBRepAccess_var element;
        ZOVTry { element = ZOVBRepDecode(body->GetCell(dimension, k), feature); }
        ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
        ZOVEndTry;
        if (element) ioElements.Append(ZOVBaseUnknown_var(element.get()));
      }
    }
    return ioElements.Size() - before;
  }
};

ZOVImplementClass(ZOVMfGeometryAccessExt, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIMfGeometryAccess, ZOVMfGeometryAccessExt);
