// A part for hole tests: a block made by a pad, and holes made by the part's feature factory on one
// of its faces, read and changed through the hole interfaces.
//
//   holefix::HolePart part(10);                       // a 10 mm cube
//   ZOVISpecObject_var hole = part.Hole(5, 5);         // on the top face at (5, 5)
//   ZOVINewHole_var(hole.get())->SetDiameter(6);
//   ASSERT_EQ("", holefix::UpdateKey(hole));
//   EXPECT_NEAR(1000 - 90 * pi, padfix::Volume(padfix::BodyOut(hole)), 1e-6);
#ifndef ZOVHoleFixture_h
#define ZOVHoleFixture_h

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPad.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVITaperedHole.h"
#include "ZOVPadFixture.h"

namespace holefix {

const double kPi = std::acos(-1.0);

class HolePart : public padfix::PadPart {
 public:
  // A block of iSide x iSide, iHeight high (iSide when 0), its bottom at z = 0.
  explicit HolePart(double iSide, double iHeight = 0.0) {
    block = Pad(RectangleSketch(0, 0, iSide, iSide), iHeight > 0.0 ? iHeight : iSide);
    block->Update(NULL_var);
    top = iHeight > 0.0 ? iHeight : iSide;
  }

  // The face of the block's result nearest the point.
  ZOVISpecObject_var Face(double x, double y, double z) { return ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(x, y, z), 2); }

  // A hole on the block's top face at (x, y).
  ZOVISpecObject_var Hole(double x, double y) {
    return PartFactory()->CreateHole(ZOVMathPoint(x, y, top), Face(x, y, top), NULL_var, 0);
  }
  // The same of a type, diameter and depth.
  ZOVISpecObject_var Hole(double x, double y, int iType, double iDiameter, double iDepth) {
    ZOVISpecObject_var hole = Hole(x, y);
    ZOVINewHole_var itf(hole.get());
    itf->SetType(iType);
    itf->SetDiameter(iDiameter);
    ZOVISpecObject_var limit;
    itf->GetLimit(limit);
    ZOVIHoleLimit_var(limit.get())->SetLength(iDepth);
    return hole;
  }
  // A cylindrical post of radius iRadius and height iHeight standing at (x, y) on z = 0, built.
  ZOVISpecObject_var Post(double x, double y, double iRadius, double iHeight) {
    ZOVISketch_var disc = Sketch(ZOVMathPoint(0, 0, 0));
    padfix::Circle(disc, x, y, iRadius);
    ZOVISpecObject_var post = Pad(disc, iHeight);
    post->Update(NULL_var);
    return post;
  }

  ZOVISpecObject_var block;
  double top = 0.0;
};

inline ZOVINewHole_var H(const ZOVISpecObject_var& iHole) { return ZOVINewHole_var(iHole.get()); }

// Stores the hole's relimitation level (ModifHoleRelimit) as if it had been made at that level.
inline void SetRelimitLevel(const ZOVISpecObject_var& iHole, int iLevel) {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iHole);
  ASSERT_NE(nullptr, config);
  config->ForceModification(ModifHoleRelimit, iLevel);
  ZOVMfAlgoConfigServices::StoreConfiguration(iHole, config);
  config->Release();
}

// The object under the hole's attribute, null when it holds none.
inline ZOVISpecObject_var Under(const ZOVISpecObject_var& iHole, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iHole.get());
  return access->TestAttributeValue(iKey) ? access->GetSpecObject(iKey) : ZOVISpecObject_var();
}

inline ZOVIHoleLimit_var Limit(const ZOVISpecObject_var& iHole) {
  ZOVISpecObject_var limit;
  H(iHole)->GetLimit(limit);
  return ZOVIHoleLimit_var(limit.get());
}

// The user access of the hole's diameter and of its thread's diameter and pitch.
inline void ExpectAccess(const ZOVISpecObject_var& iHole, int iDiameter, int iThread) {
  ZOVIVogParm_var diameter, thread, pitch;
  H(iHole)->GetDiameter(diameter);
  H(iHole)->GetThreadDiameter(thread);
  H(iHole)->GetThreadPitch(pitch);
  ASSERT_TRUE(diameter != NULL_var && thread != NULL_var && pitch != NULL_var);
  EXPECT_EQ(iDiameter, diameter->GetAccessLevel());
  EXPECT_EQ(iThread, thread->GetAccessLevel());
  EXPECT_EQ(iThread, pitch->GetAccessLevel());
}

// The key of the update error the update throws (empty when it succeeds), its diagnostic kept.
inline std::string UpdateKey(const ZOVISpecObject_var& iFeature, std::string* oDiagnostic = nullptr) {
  padfix::Failure f = padfix::UpdateFailure(iFeature);
  if (oDiagnostic) *oDiagnostic = f.diagnostic;
  return f.key;
}

// The error a call throws: its key and identifier (flushed); empty when it throws none.
inline padfix::Failure Thrown(const std::function<void()>& iCall) {
  padfix::Failure f;
  try {
    iCall();
  } catch (ZOVError* e) {
    f.key = e->GetNLSMessageId();
    f.id = e->GetId();
    e->Flush();
  }
  return f;
}

inline double Removed(const HolePart& iPart, const ZOVISpecObject_var& iHole) {
  return padfix::Volume(padfix::BodyOut(iPart.block)) - padfix::Volume(padfix::BodyOut(iHole));
}

}  // namespace holefix

#endif
