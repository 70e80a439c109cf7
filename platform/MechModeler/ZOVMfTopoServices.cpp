/*
 * Wraps topological operators for result bodies: copying a body, finding the cells that bound
 * several cells at once, and building a skin from chosen faces.
 */
#include "ZOVMfTopoServices.h"

#include "ZOVTopSkin.h"

#include <memory>

#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"

ZOVBody* ZOVMfTopoServices::CopyBody(ZOVBody* iBody, ZOVSoftwareConfiguration* iConfiguration) {
  ZOVGeoFactory* factory = iBody ? iBody->GetFactory() : nullptr;
  if (!factory) return nullptr;
  ZOVTopData data(iConfiguration);
  // Declared after data, so the operator is destroyed before the data whose address it was given.
  std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(factory, &data, iBody));
  if (!copy) return nullptr;
  copy->Run();
  return copy->GetResult();
}

// Starts from the border of the first cell and keeps what also bounds cells 2 to n. For two faces
// meeting in one edge that edge remains; a single cell yields its whole border. A null cell after
// the first has no border here, so nothing is common.
void ZOVMfTopoServices::GetCommonNeighbors(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioNeighbors) {
  if (iCells.Size() == 0 || !iCells[1]) return;
  ZOVListPtrZOVCell candidates;
  iCells[1]->GetBorderCells(candidates);
  for (ZOVCell* c : candidates) {
    bool common = true;
    for (int k = 2; common && k <= iCells.Size(); ++k) {
      ZOVListPtrZOVCell border;
      if (iCells[k]) iCells[k]->GetBorderCells(border);
      bool found = false;
      for (ZOVCell* b : border) found = found || b->IsSameCell(c);
      common = found;
    }
    if (common) {
      c->AddRef();
      ioNeighbors.Append(c);
    }
  }
}

ZOVBody* ZOVMfTopoServices::CreateInternalBody(ZOVGeoFactory* iFactory, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces,
                                               ZOVSoftwareConfiguration* iConfiguration) {
  if (!iFactory) return nullptr;
  ZOVListPtrZOVCell faces;
  for (ZOVFace* f : iFaces)
    if (f && (!iBody || iBody->ContainsCell(f))) faces.Append(f);
  // Tested after the filter, so a list made up of null faces or faces of another body also gives
  // null.
  if (faces.Size() == 0) return nullptr;
  ZOVTopData data(iConfiguration);
  std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(iFactory, &data, faces));
  if (!skin) return nullptr;
  skin->Run();
  return skin->GetResult();
}
