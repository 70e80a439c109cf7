// A mirror of one datum solid lists it, makes no tool and copies nothing; like a mirror copying its
// list, it is the part's current feature from its insertion on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMirrorIntent.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVSpecContainer.h"

namespace {

using padfix::PadPart;

// A solid that is a datum: no history of its own to copy.
class TstDatumSolidBehavior : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT IsAShape() { return S_OK; }
  HRESULT IsASolid() { return S_OK; }
  HRESULT IsADatum() { return S_OK; }
  HRESULT IsAVolume() { return E_FAIL; }
};
ZOVImplementClass(TstDatumSolidBehavior, CodeExtension, ZOVBaseUnknown, "TstDatumSolid");
ZOVImplementTIE(ZOVIMf3DBehavior, TstDatumSolidBehavior);

using CurrentPart = mirrorfix::MirrorPlanes<pattfix::WithPlanes<PadPart>>;

ZOVISpecObject_var DatumSolid(CurrentPart& iPart) {
  ZOVSpecContainer::RegisterCatalogText("TstMirrorCurrent.feat",
                                        "uses MechMod.feat\nstartup TstDatumSolid : MechanicalFormFeature\n");
  ZOVMfPrtContainer* cont = iPart.Container();
  EXPECT_EQ(S_OK, cont->OpenCatalog("TstMirrorCurrent.feat", ""));
  ZOVISpecObject_var solid = cont->InstanciateStartUp("TstDatumSolid", "");
  if (!solid) return solid;
  ZOVIMmiInsertionOperation_var op;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
  op->Start();
  op->SetFeature(solid);
  EXPECT_EQ(S_OK, ZOVIPrtProceduralView_var(solid.get())->InsertInProceduralView(NULL_var));
  ZOVMfAlgoConfigServices::CreateConfigurationData(solid);
  op->End();
  return solid;
}

ZOVISpecObject_var CurrentOf(CurrentPart& iPart) {
  ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(iPart.Container()));
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  return part ? part->GetCurrentFeature() : ZOVISpecObject_var();
}

TEST(MirrorCurrent, OneDatumSolidIsListedWithoutToolOrCopiesAndTheMirrorIsCurrent) {
  struct Case {
    const char* name;
    bool datum;       // the list: one datum solid, else one pad
    bool tool;        // a generating tool is written
    int listed;       // the list attribute: the element, and the pad's sketch that it does not own
  } cases[] = {{"one pad", false, true, 2}, {"one datum solid", true, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentPart part;
    ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
    ZOVISpecObject_var listed = c.datum ? DatumSolid(part) : pad;
    ASSERT_TRUE(listed != NULL_var);
    ASSERT_EQ(c.datum, SUCCEEDED(ZOVIMf3DBehavior_var(listed.get())->IsADatum()));
    ZOVISpecObject_var mirror = part.Mirror(part.PlaneX(20), {listed});
    ASSERT_TRUE(mirror != NULL_var);
    ZOVISpecAttrAccess_var access(mirror.get());
    ZOVISpecAttrKey* toolKey = ZOVKeySetPym::GetKeyPatternGenerTool();
    EXPECT_EQ(c.tool, access->TestAttributeValue(toolKey) && access->GetSpecObject(toolKey, 0) != NULL_var);
    ASSERT_EQ(c.listed, access->GetListSize(ZOVKeySetPym::GetKeyMirrorListSpec()));
    EXPECT_TRUE(access->GetSpecObject(ZOVKeySetPym::GetKeyMirrorListSpec(), 1)->IsEqual(listed.get()));
    // Its insertion made it current; copies, when made, leave it so.
    ZOVISpecObject_var current = CurrentOf(part);
    ASSERT_TRUE(current != NULL_var);
    EXPECT_TRUE(current->IsEqual(mirror.get())) << current->GetName().ConvertToChar();
  }
}

}  // namespace
