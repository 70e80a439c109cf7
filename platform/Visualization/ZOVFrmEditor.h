#ifndef ZOVFrmEditor_h
#define ZOVFrmEditor_h
// The editor of a document: the one the user works in is the current editor; its UI-active object
// is the path of the object being edited (the part, a body...) from the document's root.
#include "ZOVBaseUnknown.h"
#include "ZOVPathElement.h"

class ZOV_EXPORT ZOVFrmEditor : public ZOVBaseUnknown {
 public:
  ZOVFrmEditor();
  ~ZOVFrmEditor() override;
  ZOVFrmEditor(const ZOVFrmEditor&) = delete;
  ZOVFrmEditor& operator=(const ZOVFrmEditor&) = delete;

  // The current editor (borrowed), or null when none is open.
  static ZOVFrmEditor* GetCurrentEditor();
  // The host (or a test) makes an editor current; null closes it. The current editor is held.
  static void SetCurrentEditor(ZOVFrmEditor* iEditor);

  // The path of the UI-active object (empty when nothing is active).
  virtual ZOVPathElement& GetUIActiveObject();
  // The active object's path becomes a copy of the given one.
  void SetUIActiveObject(const ZOVPathElement& iPath);

 private:
  ZOVPathElement* _active;
};

#endif
