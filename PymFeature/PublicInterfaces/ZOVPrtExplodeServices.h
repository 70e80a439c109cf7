#ifndef ZOVPrtExplodeServices_h
#define ZOVPrtExplodeServices_h
// Turns a rectangular or circular pattern of a pad, a pocket, a hole, a shaft, a groove, a rib or a
// slot into ordinary features: every instance the site keeps, except the item's own place, becomes a copy of
// the item's sketch moved by the instance's transformation and a prism of the item's kind and
// settings on it, or, for a hole, a revolution or a sweep, a copy of the feature and of the sketches it
// stands on (and of those it owns), each sketch moved. The copies go after the insertion point (the
// current position when empty), each after the one before; the pattern itself stays where it is
// for the caller to remove.
#include <utility>
#include <vector>

#include "ZOVBody.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"

// A copy of an item rebuilt at its place: its own shape, and its cells each with the cell of the
// item's own shape it stands for (null when the item has none of that name).
struct ZOVPrtRebuiltCopy {
  ZOVBody_var body;
  std::vector<std::pair<ZOVCell*, ZOVCell*>> origins;
};

class ZOV_EXPORT ZOVPrtExplodeServices {
 public:
  // Each kept instance, columns then rows, clones the item with its favourite sketches (those it does
  // not aggregate) and the pattern's move family moves the clones by the instance's transformation.
  // oCopies receives the clones in order and ioInsertion the last one. E_FAIL
  // (nothing made) for a feature that is no pattern, a pattern without item, an item that is no
  // pad or pocket on a sketch, hole, revolution or sweep, a hole along a direction element turned by
  // the pattern, a revolution about an axis element off its sketches, a sweep on a support or along a
  // pulling direction turned by the pattern or whose center curve is no copied sketch, no site or no
  // grid; throws "PrtPattInp22" for a
  // pattern of one position. A copy that cannot be made ends the run with E_FAIL and removes the copies made
  // before it, so that the part is as it was.
  static HRESULT ExplodePattern(const ZOVISpecObject_var& iPattern, ZOVISpecObject_var& ioInsertion,
                                ZOVListValZOVISpecObject_var& oCopies);
  // A copy of a pad or pocket standing on a sketch, moved by iMove, out of the tree: the sketch's
  // curves on the moved axis and a prism of the item's kind and settings on it, reversed by a
  // reflection so that it is its source's mirror image. E_FAIL (nothing left) for another item, an
  // item extruded along a direction element that the move does not merely translate, or a curve
  // the sketcher refuses. The caller removes both (RemoveFeature).
  static HRESULT CopyItem(const ZOVISpecObject_var& iItem, const ZOVMathTransformation& iMove, ZOVISpecObject_var& oSketch,
                          ZOVISpecObject_var& oPrism);
  // The own shape of such a copy built on the result iResultIn (a feature's result-out) (for a hole,
  // a revolution, a sweep or a stiffener: a copy of the feature itself, its build manager given
  // iMove), built through its ZOVIBuildShape, the copy removed again: oCopy holds it with its cells'
  // origins in the item. An under-constrained sketch is no failure. Throws "PrtPattInp13" (the
  // item's name up to its first ".", the copy's diagnostic) when the copy does not build, "PrtInp4"
  // when it cannot be made.
  static void RebuildCopy(const ZOVISpecObject_var& iItem, const ZOVMathTransformation& iMove,
                          const ZOVISpecObject_var& iResultIn, ZOVPrtRebuiltCopy& oCopy);
  // The sketch's axis carried by the move, no longer following a support. E_FAIL for what is no
  // sketch or has no axis.
  static HRESULT MoveSketch(const ZOVISpecObject_var& iSketch, const ZOVMathTransformation& iMove);
  // ioFlag 1 when the pattern's item cannot be moved on its own (the move-validity check refuses
  // it); untouched otherwise. E_FAIL for a feature that is no pattern.
  static HRESULT HasInvalidItems(const ZOVISpecObject_var& iPattern, int& ioFlag);
  // Takes the feature out of the tree and removes it; with iResetCurrent 1 the part's in-work
  // object becomes the end of its current tool. E_FAIL without a part.
  static HRESULT RemoveFeature(ZOVISpecObject_var& ioFeature, int iResetCurrent);

  // The part's in-work object (oCurrent) and the feature's part (oOwner). E_FAIL for a null
  // feature or one outside a part.
  static HRESULT GetInsertionContext(const ZOVISpecObject_var& iFeature, ZOVISpecObject_var& oCurrent,
                                     ZOVISpecObject_var& oOwner);
  // The in-work object becomes iOther when iObject is the feature itself, else iObject. E_FAIL for a
  // null feature or one outside a part.
  static HRESULT SetCurrentObject(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iObject,
                                  const ZOVBaseUnknown_var& iOther);
  // When no shape follows the feature in its body, whatever points to it comes to point to the
  // replacement. E_FAIL for a null feature or one that is no shape feature of a body.
  static HRESULT ReplaceWhenLastShape(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iReplacement);
  // ioFlag 1 when the pattern replicates a list of features, or its item is a shape or a volume;
  // untouched otherwise. E_FAIL for a feature that is no pattern, or an item without 3D behaviours.
  static HRESULT IsPatternOfShapes(const ZOVISpecObject_var& iPattern, int& ioFlag);
  // ioFlag 1 when the pattern's item refuses to be copied; untouched otherwise. E_FAIL for a feature
  // that is no pattern, or an item that is no solid feature.
  static HRESULT HasUncopiableItem(const ZOVISpecObject_var& iPattern, int& ioFlag);
  // The features of the generated tool of a pattern or mirror brought out beside it, each after
  // ioInsertion in turn (the sketches of those in a body go to the feature's father); ioInsertion
  // holds the last one. E_FAIL for a null feature, one without generated tool or without father.
  static HRESULT MoveOutGeneratedFeatures(const ZOVISpecObject_var& iFeature, ZOVISpecObject_var& ioInsertion);
};

// The explosion for a host that reaches the library by symbol, the pattern removed once every copy
// is made (iRemovePattern 1); a thrown error passes through.
extern "C" ZOV_EXPORT long ZOVPrtExplodePattern(ZOVISpecObject_var* ioPattern, ZOVISpecObject_var* ioInsertion,
                                                ZOVListValZOVISpecObject_var* oCopies, int iRemovePattern);

#endif
