#ifndef ZOVPrtZOVIPatternAdapter_h
#define ZOVPrtZOVIPatternAdapter_h
// What other libraries ask a pattern about its instances (ZOVIPattern), answered for any feature that
// answers ZOVIPrtPattern (or ZOVIMirror), through the interfaces of the feature it is attached to:
// the instances' transformations and grid numbers, the transformations and elements that etiquettes
// name (ZOVIPattern.h gives their form), the instance label in a face's name, and the removal and
// re-creation of the generating tool.
//
// A mirror counts as a pattern of the one instance (1, 0), its reflection.
#include "ZOVBaseUnknown.h"
#include "ZOVILinkableObject.h"
#include "ZOVIPattern.h"

class ZOV_EXPORT ZOVPrtZOVIPatternAdapter : public ZOVBaseUnknown {
 public:
  ZOVPrtZOVIPatternAdapter() = default;
  ~ZOVPrtZOVIPatternAdapter() override = default;

  virtual int GetListOfTransformations(ZOVListPtrZOVMathTransformation& ioTransformations);
  virtual HRESULT GetListOfTransformationsWithRef(ZOVListPtrZOVMathTransformation& ioTransformations,
                                                  ZOVRawCollint& ioFirsts, ZOVRawCollint& ioSeconds);
  virtual ZOVBaseUnknown_var GetPatternMotif();
  virtual HRESULT GetNumberOfInstances(int& oFirst, int& oSecond);
  // Offered to other libraries; answers nothing.
  virtual void GetTransfoNbOfPointedInst(const ZOVILinkableObject_var&, int&) {}
  virtual HRESULT GetListOfTransformationsFromString(ZOVListValZOVString& iEtiquettes,
                                                     ZOVListPtrZOVMathTransformation& ioTransformations);
  virtual HRESULT GetListOfTransformationsFromStringWithItem(ZOVListValZOVString& iEtiquettes,
                                                             ZOVListPtrZOVMathTransformation& ioTransformations,
                                                             ZOVListValZOVBaseUnknown_var& ioItems);
  virtual HRESULT GetListOfFeatureFromEtiquette(ZOVString* iEtiquette, ZOVListValZOVISpecObject_var& ioFeatures,
                                                ZOVISpecObject_var& oItem);
  virtual HRESULT GetTransfoIndiceFromPatternFace(ZOVIBRepAccess_var& iFace, ZOVUnicodeString& oNumber);
  virtual HRESULT RemoveGenerToolAttr();
  virtual HRESULT RecreateGenerToolAttr();
  virtual HRESULT ListPatternedElements(ZOVListValZOVISpecObject_var& ioElements);

  // The instance label "i-j" a cell name carries ("Inst(i,j)" of a copy), or empty.
  static ZOVUnicodeString InstanceLabelOfName(const ZOVUnicodeString& iCellName);

 protected:
  // Reads the first segment "#tag(i,j)" off the etiquette: the feature of the tag (null when it names
  // none) and the numbers. E_FAIL when the etiquette does not start with a whole segment.
  virtual HRESULT _GetFeatureTransfo(ZOVString* ioEtiquette, ZOVISpecObject_var& oFeature, int* oI, int* oJ);

 private:
  // The elements of the pattern's result whose use name has the face's argument (the text after its
  // first ':', "NOARG" without one), appended; a null entry for an element that does not name the
  // pattern.
  void _GetSameFaceReferenceForPattern(ZOVIBRepAccess_var iFace, ZOVListValZOVBaseUnknown_var& ioResult);
  // The printable text of the argument following the pattern's name in an element's naming
  // reference, at the first level down the first arguments where it stands; "DONOTEXIST" when the
  // name is not in it (unchanged when the descent ends first).
  void _GetUseNameForPattern(ZOVILinkableObject_var iElement, ZOVUnicodeString& oName);
};

#endif
