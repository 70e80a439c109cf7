// Copies of a list of features made and reset by the mechanical modeler: a pad and its sketch
// copied together, the copy standing on the sketch's copy with parameters of its own, brought back
// in line with its source, left untouched when nothing changed.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIPrism.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVPadFixture.h"

namespace {

using padfix::BodyOut;
using padfix::Volume;

struct Copied {
  ZOVISpecObject_var sketch, pad, sketchCopy, padCopy;
  std::unique_ptr<ZOVListValZOVISpecObject_var> copies;
  ZOVListValZOVISpecObject_var sources;
};

// A pad of 20 x 10 x 5 and copies of it and its sketch, the pad's copy plugged on what enters the
// pad.
void Copy(padfix::PadPart& ioPart, Copied& oCopied) {
  ZOVISketch_var sketch = ioPart.RectangleSketch(0, 0, 20, 10);
  oCopied.sketch = ZOVISpecObject_var(sketch.get());
  oCopied.pad = ioPart.Pad(sketch, 5);
  ASSERT_EQ(0, oCopied.pad->Update(NULL_var));
  oCopied.sources.Append(oCopied.sketch);
  oCopied.sources.Append(oCopied.pad);
  oCopied.copies.reset(ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(oCopied.sources, nullptr));
  ASSERT_TRUE(oCopied.copies);
  ASSERT_EQ(oCopied.copies->Size(), 2);
  oCopied.sketchCopy = (*oCopied.copies)[1];
  oCopied.padCopy = (*oCopied.copies)[2];
}

double Length(const ZOVISpecObject_var& iPad) {
  ZOVIPrism_var prism(iPad.get());
  return prism ? prism->GetEndLength() : -1;
}

TEST(InstanciateByList, CopiesStandOnEachOtherWithParametersOfTheirOwn) {
  padfix::PadPart part;
  Copied c;
  Copy(part, c);
  EXPECT_EQ(c.sketchCopy->GetReference(), c.sketch);
  EXPECT_EQ(c.padCopy->GetReference(), c.pad);
  EXPECT_EQ(ZOVIPrism_var(c.padCopy.get())->GetSketch(), c.sketchCopy) << "the copy's sketch is the sketch's copy";
  EXPECT_FALSE(c.padCopy->GetFather()) << "inserted nowhere";
  EXPECT_NEAR(Length(c.padCopy), 5, 1e-9);
  // The copy's length is its own.
  ZOVIPrism_var(c.padCopy.get())->SetEndLength(8);
  EXPECT_NEAR(Length(c.pad), 5, 1e-9);
  // Built as the source where the source is: its sketch a wire of the same box.
  ASSERT_EQ(0, c.sketchCopy->Update(NULL_var));
  EXPECT_EQ(padfix::Box(BodyOut(c.sketchCopy)), padfix::Box(BodyOut(c.sketch)));

  ZOVListValZOVISpecObject_var none;
  EXPECT_EQ(ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(none, nullptr), nullptr);
}

TEST(InstanciateByList, AResetBringsTheCopiesBackAndWritesOnlyWhatDiffers) {
  padfix::PadPart part;
  Copied c;
  Copy(part, c);
  ZOVIPrism_var(c.padCopy.get())->SetEndLength(8);
  ZOVIPrism_var(c.pad.get())->SetEndLength(7);
  ZOVListValZOVISpecObject_var copies = *c.copies;
  EXPECT_EQ(S_OK, ZOVMechanicalResetServices::MechanicalResetByList(copies, c.sources));
  EXPECT_NEAR(Length(c.padCopy), 7, 1e-9);
  EXPECT_EQ(ZOVIPrism_var(c.padCopy.get())->GetSketch(), c.sketchCopy);

  // Plugged on the body before the pad, the copy builds the source's solid again; a reset with
  // nothing changed leaves it up to date.
  ZOVISpecAttrAccess_var access(c.pad.get());
  ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
  ZOVISpecObject_var in = access->TestAttributeValue(inKey) ? access->GetSpecObject(inKey, 0) : ZOVISpecObject_var();
  if (in) {
    ASSERT_EQ(S_OK, ZOVIShapeFeatureBodyPro_var(c.padCopy.get())->SetBodyIN(ZOVBaseUnknown_var(in.get())));
  }
  ASSERT_EQ(0, c.pad->Update(NULL_var));
  ASSERT_EQ(0, c.padCopy->Update(NULL_var));
  EXPECT_NEAR(Volume(BodyOut(c.padCopy)), 1400, 1e-6);
  EXPECT_EQ(padfix::Faces(BodyOut(c.padCopy)), 6);
  EXPECT_EQ(S_OK, ZOVMechanicalResetServices::MechanicalResetByList(copies, c.sources));
  EXPECT_EQ(1, c.padCopy->IsUpToDate(NULL_var));
  EXPECT_EQ(1, c.sketchCopy->IsUpToDate(NULL_var));

  // Copies of sources not listed are left alone.
  ZOVListValZOVISpecObject_var other;
  other.Append(c.sketch);
  ZOVIPrism_var(c.pad.get())->SetEndLength(9);
  EXPECT_EQ(S_OK, ZOVMechanicalResetServices::MechanicalResetByList(copies, other));
  EXPECT_NEAR(Length(c.padCopy), 7, 1e-9);
  ZOVListValZOVISpecObject_var empty;
  EXPECT_EQ(E_FAIL, ZOVMechanicalResetServices::MechanicalResetByList(empty, c.sources));
}

}  // namespace

// Clones are copies settled as features of their own: new names, each own element's copy under the
// clone of its father, nothing inserted.
TEST(CloneByList, ClonesHoldTheirOwnElementsUnderNewNames) {
  padfix::PadPart part;
  ZOVISketch_var sketch = part.RectangleSketch(0, 0, 20, 10);
  ZOVISpecObject_var pad = part.Pad(sketch, 5);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ZOVListValZOVISpecObject_var sources;
  sources.Append(ZOVISpecObject_var(sketch.get()));
  sources.Append(pad);
  std::unique_ptr<ZOVListValZOVISpecObject_var> clones(
      ZOVMechanicalInstanciateServices::MechanicalCloneByList(sources, nullptr, 0));
  ASSERT_TRUE(clones);
  ASSERT_EQ(2, clones->Size());
  const ZOVISpecObject_var sketchClone = (*clones)[1], padClone = (*clones)[2];
  EXPECT_TRUE(ZOVIPrism_var(padClone.get())->GetSketch() == sketchClone);
  EXPECT_FALSE(padClone->GetFather()) << "inserted nowhere";
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NE(std::string(sources[k]->GetName().ConvertToChar()), std::string((*clones)[k]->GetName().ConvertToChar()));
  }
  // The clone's end limit is its own, aggregated under it; the source's stays under the source.
  ZOVISpecObject_var limit = ZOVIPrism_var(padClone.get())->GetEndLimit();
  ZOVISpecObject_var sourceLimit = ZOVIPrism_var(pad.get())->GetEndLimit();
  ASSERT_TRUE(limit && sourceLimit);
  EXPECT_FALSE(limit->IsEqual(sourceLimit.get()));
  ASSERT_TRUE(limit->GetFather());
  EXPECT_TRUE(limit->GetFather()->IsEqual(padClone.get()));
  EXPECT_TRUE(sourceLimit->GetFather()->IsEqual(pad.get()));
  EXPECT_FALSE(ZOVMechanicalInstanciateServices::MechanicalCloneByList(ZOVListValZOVISpecObject_var(), nullptr, 0));
}
