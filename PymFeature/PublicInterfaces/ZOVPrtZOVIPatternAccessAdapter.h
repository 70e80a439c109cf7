#ifndef ZOVPrtZOVIPatternAccessAdapter_h
#define ZOVPrtZOVIPatternAccessAdapter_h
// What libraries that decorate a pattern's instances ask it (ZOVIPatternAccess), answered for the
// patterns and the mirror through the interfaces of the feature it is attached to.
//
// Etiquettes: one per instance of every element, found through the pattern and the features it
// copies, that answers the asked interface; segments are written from the adapted pattern inwards (a
// segment of another pattern is written only after one of the adapted pattern).
//
// References on instances are read and written as printable texts (ZOVNamingPrintable.h): a copy's
// cell prints as "Face:(Brp:(<pattern>;i-j:(<the item's name of the cell>)))"; the reference on
// instance n is the text of the same cell with n's label, decoded in the pattern's result.
#include "ZOVBaseUnknown.h"
#include "ZOVIPatternAccess.h"

class ZOV_EXPORT ZOVPrtZOVIPatternAccessAdapter : public ZOVBaseUnknown {
 public:
  ZOVPrtZOVIPatternAccessAdapter() = default;
  ~ZOVPrtZOVIPatternAccessAdapter() override = default;

  virtual ZOVILinkableObject_var GetReferenceOnPattern(ZOVILinkableObject_var iReference, int iNumber);
  virtual void GetAllReferencesOnPattern(ZOVILinkableObject_var iReference, ZOVListValZOVBaseUnknown_var& ioReferences);
  virtual HRESULT GetListOfEtiquet(ZOVListValZOVString& ioEtiquettes);
  virtual HRESULT GetNodesFromListEtq(ZOVListValZOVString&, ZOVISpecObject_var&, ZOVListPtrZOVIBRepAccess&, int) {
    return E_FAIL;
  }
  virtual HRESULT GetListOfEtiquetByName(const char* iInterface, ZOVListValZOVString& ioEtiquettes);

 protected:
  // Adds to the etiquettes those of the element under the prefixes; the prefixes are not changed.
  virtual HRESULT GetListOfEtiquet_IN(const char* iInterface, unsigned char iFlag, const ZOVISpecObject_var& iElement,
                                      ZOVListValZOVString& ioEtiquettes, const ZOVListValZOVString& iPrefixes);
  // Closes the etiquette with the item's tag; E_FAIL for a closed one.
  virtual HRESULT _AddItemForEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iItem);
  // Appends the segment of the feature's instance (i, j); an empty etiquette takes a first segment only
  // from the adapted feature. E_FAIL for a closed one.
  virtual HRESULT _MakeEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iFeature, int i, int j);

 private:
  // What a reference and the pattern say of it (GetReferenceOnPattern).
  struct Query;
  // The text of the argument following the one whose text is iName, at the first level down the
  // first arguments where it stands, and that argument's head: "DONOTEXIST" when the reference does not
  // hold the name (argument) or the descent ends first (both).
  void _GetSecondArgAssociated(const ZOVILinkableObject_var& iReference, const ZOVUnicodeString& iName,
                               ZOVUnicodeString& oArgument, ZOVUnicodeString& oHead);
  // The accesses of the list replaced by theirs on the feature's output (from the last to the first).
  HRESULT _GetUnGroup(ZOVListValZOVBaseUnknown_var* ioAccesses, const ZOVISpecObject_var& iFeature);
  // GetReferenceOnPattern, outside the error scope.
  ZOVILinkableObject_var ReferenceOnPattern(const ZOVILinkableObject_var& iReference, int iNumber);
  // An instance of a pattern of a body, the copy holding the label.
  ZOVILinkableObject_var InstanceInBody(const Query& iQuery, const std::string& iLabel);
  // An instance, from a reference on a copy: its label rewritten.
  ZOVILinkableObject_var InstanceOfPattern(const Query& iQuery, const std::string& iLabel);
  // An instance, from a reference on the item: the names of the instance's copies written.
  ZOVILinkableObject_var InstanceOfItem(const Query& iQuery, const std::string& iLabel);
  // No instance, a pattern of a body: the item's cell as the item's body holds it.
  ZOVILinkableObject_var ItemInBody(const Query& iQuery);
  // No instance, from a reference on a copy: the item's cell it copies.
  ZOVILinkableObject_var ItemOfPattern(const Query& iQuery);
  // The etiquettes of a mirror's one instance: the body before it when it mirrors the current solid,
  // else its items.
  HRESULT MirrorEtiquettes(const char* iInterface, unsigned char iFlag, const ZOVISpecObject_var& iMirror,
                           const ZOVListValZOVISpecObject_var& iItems, ZOVListValZOVString& ioEtiquettes,
                           ZOVListValZOVString& ioPrefixes);
  // Walks each child of a list from the last to the first, those from iLimit on (0: none) left out.
  HRESULT WalkChildren(const char* iInterface, const ZOVListValZOVISpecObject_var& iChildren, int iLimit,
                       const ZOVISpecObject_var& iSkip, ZOVListValZOVString& ioEtiquettes,
                       const ZOVListValZOVString& iPrefixes);
};

#endif
