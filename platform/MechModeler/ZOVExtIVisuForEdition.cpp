// Gathers the parameters found beneath a feature by a depth-first walk through its children,
// appending them to the caller's list in the order met.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIDescendants.h"
#include "ZOVISpecObject.h"
#include "ZOVIVisuForEdition.h"
#include "ZOVIVogParm.h"

ZOVImplementAbstractClass(ZOVExtIVisuForEdition, BOAImplementation, ZOVIVisuForEdition, nullptr);

ZOVExtIVisuForEdition::ZOVExtIVisuForEdition() = default;
ZOVExtIVisuForEdition::~ZOVExtIVisuForEdition() = default;

namespace {
void AppendParameters(const ZOVISpecObject_var& iObject, ZOVListValZOVBaseUnknown_var& ioObjects, int iDepth) {
  ZOVIDescendants_var children(iObject.get());
  // The feature is depth 0 and children are still read at depth 8, so a parameter is found at most
  // nine levels down.
  if (!children || iDepth > 8) return;
  for (int i = 1; i <= children->GetChildrenCount(); ++i) {
    ZOVISpecObject_var child = children->GetChildAt(i);
    if (!child) continue;
    // A parameter ends its branch: it is appended and its own children are not visited.
    if (ZOVIVogParm_var(child.get()))
      ioObjects.Append(ZOVBaseUnknown_var(child.get()));
    else
      AppendParameters(child, ioObjects, iDepth + 1);
  }
}
}  // namespace

HRESULT ZOVExtIVisuForEdition::GetAggregatedConstraintsAndParameters(ZOVListValZOVBaseUnknown_var& ioObjects) {
  ZOVISpecObject_var feature(GetImpl());
  if (!feature) return E_FAIL;
  AppendParameters(feature, ioObjects, 0);
  return S_OK;
}

HRESULT ZOVExtIVisuForEdition::GetListOfDimensioningFeatures(ZOVListValZOVBaseUnknown_var&) { return S_OK; }
