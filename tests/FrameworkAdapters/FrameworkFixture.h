#ifndef FrameworkFixture_h
#define FrameworkFixture_h
// A part with its main body, and test features created the way a factory does (instantiation,
// insertion operation, procedural view), for the framework's extensions and adapter bases.
#include <gtest/gtest.h>

#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"

// Start-ups of the test features (one catalog for the whole program).
inline const char* TstFrameworkCatalogText() {
  return "uses MechMod.feat\n"
         "uses Pym.feat\n"
         "startup TstForm : MechanicalFormFeature\n"
         "  attr Height real\n"
         "  attr NewActivity integer\n"
         "  attr FeatureKeep integer\n"
         "  attr ColorMode integer\n"
         "  attr Inputs list:object in\n"
         "  attr Input object in\n"
         "  attr Flags list:integer\n"
         "startup TstContext : MechanicalContextualFeature\n"
         "  attr Height real\n"
         "startup TstVolume : MechanicalContextualFeature\n"
         "startup TstModifier : MechanicalContextualFeature\n"
         "  attr Kind integer\n"
         "startup TstFailing : MechanicalFormFeature\n"
         "startup TstSketched : MechanicalFormFeature\n"
         "startup TstSketch : MechanicalFeature\n"
         "startup TstSurface : MechanicalContextualFeature\n"
         "startup ZylTool : MechanicalTool\n"
         "startup TstShape : MechanicalShapeFeature\n"
         "startup TstPlaced : MechanicalFormFeature\n"
         "startup TstPosition\n"
         "startup TstSketchPoint\n"
         "startup TstPlain\n"
         "startup TstSlave\n"
         "startup TstRoundFillet : EdgeFillet\n"
         "startup TstRectPattern : RectPattern\n";
}

class FrameworkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ZOVResetPrtSwitches();
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ZOVSpecContainer::RegisterCatalogText("TstFramework.feat", TstFrameworkCatalogText());
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("TstFramework.feat", "")) << _cont->GetLastDiagnostic().str();
    _part = ZOVIPrtPart_var(static_cast<ZOVBaseUnknown*>(_cont->GetPart().get()));
    ASSERT_TRUE(_part != NULL_var);
  }
  void TearDown() override {
    _part = nullptr;
    _cont->Release();
    ZOVResetPrtSwitches();
    ZOVSoftwareConfiguration::ResetCurrentLevels();
  }

  // A feature of that type inserted at the part's current position (or after iAfter).
  ZOVISpecObject_var Feature(const char* iType, const char* iName, const ZOVISpecObject_var& iAfter = NULL_var) {
    ZOVISpecObject_var f = _cont->InstanciateStartUp(iType, "");
    EXPECT_TRUE(f != NULL_var) << iType;
    if (!f) return f;
    f->SetName(iName);
    ZOVIMmiInsertionOperation_var op;
    ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
    op->Start();
    op->SetFeature(f);
    ZOVIPrtProceduralView_var view(static_cast<ZOVBaseUnknown*>(f.get()));
    EXPECT_TRUE(view != NULL_var);
    if (view) {
      EXPECT_EQ(S_OK, view->InsertInProceduralView(iAfter));
    }
    ZOVMfAlgoConfigServices::CreateConfigurationData(f);
    op->End();
    return f;
  }

  // A member of the container that is not inserted anywhere.
  ZOVISpecObject_var Loose(const char* iType, const char* iName) {
    ZOVISpecObject_var f = _cont->InstanciateStartUp(iType, "");
    EXPECT_TRUE(f != NULL_var) << iType;
    if (f) f->SetName(iName);
    return f;
  }

  ZOVISpecObject_var MainBody() { return _part->GetMainTool(); }

  // The interface of an object (empty when it does not answer).
  template <class I, class T>
  static ZOVVar<I> Query(const ZOVVar<T>& iObject) {
    return ZOVVar<I>(iObject.get());
  }

  static ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVIPrtPart_var _part;
};

#endif
