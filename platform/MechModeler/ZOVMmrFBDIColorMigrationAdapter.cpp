// Records on the created nodes of a feature's scope which ancestor nodes they copy from, and in
// which mode. GetColorMigration decides whether this happens at all; the answer given here is no,
// so an adapter has to override it to get any marking.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVIMmiFBDIColorMigration.h"

#include "ZOVBrpGraph.h"
#include "ZOVMfGeometricalElement.h"

ZOVMmrFBDIColorMigrationAdapter::ZOVMmrFBDIColorMigrationAdapter() = default;
ZOVMmrFBDIColorMigrationAdapter::~ZOVMmrFBDIColorMigrationAdapter() = default;

HRESULT ZOVMmrFBDIColorMigrationAdapter::GetColorMigration(unsigned char* oMigrate, int* oMode) {
  if (!oMigrate || !oMode) return E_INVALIDARG;
  *oMigrate = 0;
  *oMode = 0;
  return S_OK;
}

HRESULT ZOVMmrFBDIColorMigrationAdapter::SetGenerCopyInformationOnScopeNodes(ZOVBrpScope* iScope) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(feature);
  ZOVBrpScope* scope = iScope ? iScope : ZOVMfGNServices::GetScope(feature, MfResultReport);
  if (!graph || !scope) return E_FAIL;
  unsigned char migrate = 0;
  int mode = 0;
  if (FAILED(GetColorMigration(&migrate, &mode))) return E_FAIL;
  // Clearing comes before the migrate test, so information from an earlier run disappears even
  // when migration is now off.
  graph->ClearGenerCopyInformation(scope);
  if (!migrate) return S_OK;
  for (const ZOVBrpObject& node : ZOVBrpGraph::GetNodes(scope)) {
    if (node.GetReportType() != MfNodeCreated) continue;
    std::vector<ZOVBrpObject> copied;
    graph->GetAncestorsNodes(node, copied);
    // A created node without ancestors has nothing to copy from and stays unmarked.
    if (!copied.empty()) graph->SetGenerCopyInformation(node, mode, copied);
  }
  return S_OK;
}

ZOVImplementAbstractClass(ZOVMmrFBDIColorMigrationAdapter, BOAImplementation, ZOVBaseUnknown, nullptr);
