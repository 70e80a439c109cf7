// A part of two cubes for the boolean tests: A = [0,10]^3 padded in the main body "PartBody", B =
// A + (5,5,5) padded in a second body; booleans made through the container's boolean factory.
#ifndef BooleanFixture_h
#define BooleanFixture_h

#include <gtest/gtest.h>

#include <string>

#include "ZOVDynBoolean.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPad.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtPart.h"
#include "ZOVMechModNames.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVSoftwareConfiguration.h"

namespace boolfix {

// The graphic-behaviour mode every part of the boolean tests answers (a test extension of the part).
inline int& PartGraphicMode() {
  static int mode = 0;
  return mode;
}

// One part; its helpers.
struct Scene {

  ZOVIPrtPart_var Part() { return ZOVIPrtPart_var(_part.Container()->GetPart().get()); }
  ZOVISpecObject_var MainBody() { return Part()->GetMainTool(); }
  ZOVIPrtBooleanFactory_var BooleanFactory() {
    return ZOVIPrtBooleanFactory_var(static_cast<ZOVIContainer*>(_part.Container()));
  }

  // A new body of that polarity under the part, made current.
  ZOVISpecObject_var Body(const char* iName, const char* iPolarity = PrtAdd) {
    ZOVISpecObject_var body = Part()->CreateTool(MfTool);
    EXPECT_TRUE(body != NULL_var);
    body->SetName(iName);
    ZOVIMechanicalTool_var(body.get())->SetPolarity(iPolarity);
    Part()->SetCurrentTool(body);
    return body;
  }
  // Makes the body current (its end is where the next feature goes).
  void Current(const ZOVISpecObject_var& iBody) { Part()->SetCurrentTool(iBody); }

  // A cube [o, o + size]^3 padded in the current body.
  ZOVISpecObject_var Cube(double iOrigin, double iSize = 10.0) {
    ZOVISketch_var s = _part.RectangleSketch(iOrigin, iOrigin, iOrigin + iSize, iOrigin + iSize, iOrigin);
    ZOVISpecObject_var pad = _part.Pad(s, iSize);
    EXPECT_TRUE(pad != NULL_var);
    return pad;
  }

  // A in PartBody, B in a body of that polarity, both built; PartBody current again.
  void TwoCubes(const char* iPolarity = PrtAdd) {
    _a = Cube(0);
    _bodyB = Body("Body.2", iPolarity);
    _b = Cube(5);
    Current(MainBody());
    EXPECT_EQ("", Update(_a));
    EXPECT_EQ("", Update(_b));
  }

  // The boolean of that type of PartBody with the tool body, context 0.
  ZOVISpecObject_var Make(const std::string& iType, const ZOVISpecObject_var& iTool) {
    ZOVIPrtBooleanFactory_var f = BooleanFactory();
    if (!f) return NULL_var;
    ZOVISpecObject_var first = MainBody();
    if (iType == strAdd) return f->CreateAdd(first, iTool, 0);
    if (iType == strRemove) return f->CreateRemove(first, iTool, 0);
    if (iType == PrtIntersect) return f->CreateIntersect(first, iTool, 0);
    return f->CreateAssembleOperation(first, iTool, 0);
  }

  // Updates the feature; the key of its failure (empty on success).
  static std::string Update(const ZOVISpecObject_var& iFeature) { return padfix::UpdateFailure(iFeature).key; }

  static double VolumeOf(const ZOVISpecObject_var& iFeature) { return padfix::Volume(padfix::BodyOut(iFeature)); }
  static int FacesOf(const ZOVISpecObject_var& iFeature) { return padfix::Faces(padfix::BodyOut(iFeature)); }

  padfix::PadPart _part;
  ZOVISpecObject_var _a, _b, _bodyB;
};

// A test on one scene; levels and operator test hooks back to their defaults afterwards.
class BooleanPart : public ::testing::Test, public Scene {
 protected:
  void TearDown() override {
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ZOVDynBoolean::SetTestFailures(0);
    ZOVDynBoolean::SetTestNoResults(0);
  }
};

}  // namespace boolfix

#endif
