#ifndef ZOVTopology_h
#define ZOVTopology_h
// Topology of a geometry factory: a body holds domains (wires, shells, lumps, isolated points) made of
// cells (vertices, edges, faces, volumes, by dimension 0 to 3).
//
// Tags: a cell's persistent tag is given by the factory to the underlying sub-shape, whatever its
// orientation; an operator that keeps a cell unchanged (the same sub-shape) gives the same tag to the
// cell of its result body. A body's cells are made on first use and live as long as the body.
// Positions of domains and of cells within a domain count from 1.
#include "ZOVGeometry.h"

class ZOVBody;
class ZOVCell;
class ZOVVertex;
class ZOVEdge;
class ZOVFace;
class ZOVVolume;
class ZOVDomain;
class ZOVShell;
typedef ZOVListPtr<ZOVBody> ZOVListPtrZOVBody;
typedef ZOVListPtr<ZOVCell> ZOVListPtrZOVCell;
typedef ZOVListPtr<ZOVVertex> ZOVListPtrZOVVertex;
typedef ZOVListPtr<ZOVEdge> ZOVListPtrZOVEdge;
typedef ZOVListPtr<ZOVFace> ZOVListPtrZOVFace;
typedef ZOVListPtr<ZOVVolume> ZOVListPtrZOVVolume;
typedef ZOVListPtr<ZOVDomain> ZOVListPtrZOVDomain;

class ZOV_EXPORT ZOVBody : public ZOVGeometry {
  static unsigned int ZOVBodyTypeIdValue() { return ZOVBodyType; }
  ZOVDeclareGeoClass(ZOVBody, ZOVGeometry)
 public:
  explicit ZOVBody(ZOVGeometryData* iData) : ZOVGeometry(iData) {}
  ~ZOVBody() override;

  // Domains: one per solid (ZOVLump), per shell or free face (ZOVShell), per wire or free edge
  // (ZOVWire), per isolated vertex (ZOVVertexInVolume), in the body's order.
  int GetNbDomains() const;
  ZOVDomain* GetDomain(int iPosition) const;
  // Adds the domain of another body of the same factory as a domain of this one, after the last; its
  // cells are the same sub-shapes. Only a body still open for domains takes one: a body the factory
  // made empty (ZOVGeoFactory::CreateBody), whose cells and domains nobody has read yet. iMode is
  // accepted for compatibility (the added domain is always shared). E_FAIL for a null domain, one of
  // this body or of another factory, or a body no longer open.
  // An open shell made by this body (CreateShell) is added the same way, once, and takes faces
  // (ZOVShell::AddCell) while the body is open.
  HRESULT AddDomain(ZOVDomain* iDomain, int iMode = 3);
  // A new empty shell domain of this body, open for faces (ZOVShell::AddCell) while the body is open;
  // it is one of the body's domains once added (AddDomain), its faces then cells of this body. Owned
  // by the body; null when the body is not open for domains.
  ZOVShell* CreateShell();
  // Highest dimension of its cells; -1 for an empty body.
  int GetHighestDimension() const;
  int IsEmpty() const { return GetHighestDimension() < 0; }

  // Cells of one dimension (0 to 3), in a stable order; appended to the list.
  void GetAllCells(ZOVListPtrZOVCell& oCells, int iDimension) const;
  int GetNbCells(int iDimension) const;
  ZOVCell* GetCell(int iDimension, int iPosition) const;
  // The cell of this body with that tag, or null.
  ZOVCell* FindCellFromTag(unsigned int iTag) const;
  // 1 when the cell belongs to this body (the same sub-shape, whatever the cell object).
  int ContainsCell(const ZOVCell* iCell) const;
  // The cell of this body on the same sub-shape as a cell of another body, or null.
  ZOVCell* FindSameCell(const ZOVCell* iCell) const;
  // The cells one dimension below that bound both cells (two faces: their common edges), each once,
  // appended with one reference each. Returns how many.
  int GetCommonCells(ZOVCell* iFirst, ZOVCell* iSecond, ZOVListPtrZOVCell& ioCells) const;
  // The face set of faces of the body: the other faces of the body lying on the surface of one of
  // them (pieces of one face split apart), appended once each in body order; the given faces are
  // not added. Faces of another body stand for their same cells here.
  void GetFaceSet(const ZOVListPtrZOVFace& iFaces, ZOVListPtrZOVFace& ioSet) const;
  // The cells of the body bounding the given ones (a face: its edges, an edge: its vertices),
  // appended once each in the order met, without a reference.
  void GetBoundingCells(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioBounding) const;

  void GetBoundingBox(ZOVMathBox& oBox) const;
  ZOVMathBox GetBoundingBox() const {
    ZOVMathBox b;
    GetBoundingBox(b);
    return b;
  }

  // Generic naming (answered as ZOVIGenericNamed): 1 once a build has handed the body's naming to the
  // procedural report that stores it (its cells then keep their names when it leaves the factory), 0
  // for a new body. E_INVALIDARG for another value.
  HRESULT SetGenericNamingMode(int iMode);
  int GetGenericNamingMode() const { return _genericNaming; }

 private:
  int _genericNaming = 0;
};

class ZOV_EXPORT ZOVCell : public ZOVGeometry {
  static unsigned int ZOVCellTypeIdValue() { return ZOVCellType; }
  ZOVDeclareGeoClass(ZOVCell, ZOVGeometry)
 public:
  explicit ZOVCell(ZOVGeometryData* iData) : ZOVGeometry(iData) {}
  int GetDimension() const;
  ZOVBody* GetBody() const;
  // Face: its loops (outer first when it has one); volume: its shells; others: none.
  int GetNbDomains() const;
  ZOVDomain* GetDomain(int iPosition) const;
  // Cells of dimension one less that bound it (volume: faces, face: edges, edge: vertices); appended.
  void GetBorderCells(ZOVListPtrZOVCell& oCells) const;
  // Cells of the body, of dimension one more, that it bounds (vertex: edges, edge: faces, face: volumes).
  void GetBoundedCells(ZOVListPtrZOVCell& oCells) const;
  void GetBoundingBox(ZOVMathBox& oBox) const;
  // The same sub-shape (cells of two bodies may share one).
  int IsSameCell(const ZOVCell* iOther) const;
};

class ZOV_EXPORT ZOVVertex : public ZOVCell {
  static unsigned int ZOVVertexTypeIdValue() { return ZOVVertexType; }
  ZOVDeclareGeoClass(ZOVVertex, ZOVCell)
 public:
  explicit ZOVVertex(ZOVGeometryData* iData) : ZOVCell(iData) {}
  // The vertex's point (owned by the body).
  ZOVPoint* GetPoint() const;
  ZOVMathPoint GetMathPoint() const;
  void GetMathPoint(ZOVMathPoint& o) const { o = GetMathPoint(); }
  // Parameter of the vertex on an edge it bounds; E_FAIL when it does not bound it.
  HRESULT GetParamOnEdge(const ZOVEdge* iEdge, ZOVCrvParam& oParam) const;
};

class ZOV_EXPORT ZOVEdge : public ZOVCell {
  static unsigned int ZOVEdgeTypeIdValue() { return ZOVEdgeType; }
  ZOVDeclareGeoClass(ZOVEdge, ZOVCell)
 public:
  explicit ZOVEdge(ZOVGeometryData* iData) : ZOVCell(iData) {}
  // The edge's curve (owned by the body), limited to the edge, and its sense along the edge (always 1:
  // an edge runs along its curve).
  ZOVCurve* GetCurve(short* oSense = nullptr) const;
  // Start and end vertices (the same one for a closed edge).
  void GetVertices(ZOVVertex*& oStart, ZOVVertex*& oEnd) const;
  ZOVVertex* GetVertex(int iSide) const;  // 0 start, 1 end
  void GetVerticesParams(ZOVCrvParam& oStart, ZOVCrvParam& oEnd) const;
  ZOVMathPoint EvalPoint(const ZOVCrvParam& iParam) const;
  // Tangent at the parameter, made unit when iNormalize is set.
  ZOVMathVector EvalFirstDeriv(const ZOVCrvParam& iParam, int iNormalize = 1) const;
  double GetLength() const;
  int IsClosed() const;
};

class ZOV_EXPORT ZOVFace : public ZOVCell {
  static unsigned int ZOVFaceTypeIdValue() { return ZOVFaceType; }
  ZOVDeclareGeoClass(ZOVFace, ZOVCell)
 public:
  explicit ZOVFace(ZOVGeometryData* iData) : ZOVCell(iData) {}
  // The face's surface (owned by the body), and its orientation relative to the face (1 or -1).
  ZOVSurface* GetSurface(short* oOrientation = nullptr) const;
  // Parameter box of the face on its surface.
  void GetLimits(ZOVSurLimits& oLimits) const;
  ZOVMathPoint EvalPoint(const ZOVSurParam& iParam) const;
  // Normal at the parameter, outward from the material of the body's solid (the face's own
  // orientation) when iOriented is set, else the surface's normal.
  ZOVMathDirection EvalNormal(const ZOVSurParam& iParam, int iOriented = 1) const;
  // A point inside the face, and its parameter.
  HRESULT GetInnerPoint(ZOVMathPoint& oPoint, ZOVSurParam* oParam = nullptr) const;
  double GetArea() const;
  // A plane face covering its whole plane.
  int IsInfinite() const;
};

class ZOV_EXPORT ZOVVolume : public ZOVCell {
  static unsigned int ZOVVolumeTypeIdValue() { return ZOVVolumeType; }
  ZOVDeclareGeoClass(ZOVVolume, ZOVCell)
 public:
  explicit ZOVVolume(ZOVGeometryData* iData) : ZOVCell(iData) {}
};

// A domain: a connected set of cells of one dimension, with their orientations in it.
class ZOV_EXPORT ZOVDomain : public ZOVGeometry {
  static unsigned int ZOVDomainTypeIdValue() { return ZOVDomainType; }
  ZOVDeclareGeoClass(ZOVDomain, ZOVGeometry)
 public:
  explicit ZOVDomain(ZOVGeometryData* iData) : ZOVGeometry(iData) {}
  ZOVBody* GetBody() const;
  // Dimension of its cells.
  int GetLowDimension() const;
  int GetNbCells() const;
  // Cell at a position from 1, with its orientation in the domain (1 or -1); null outside.
  ZOVCell* GetCell(int iPosition, short* oOrientation = nullptr) const;
  void GetCells(ZOVListPtrZOVCell& oCells) const;
  void GetBoundingBox(ZOVMathBox& oBox) const;
};

// A chain of edges, in connection order; closed when its ends meet.
class ZOV_EXPORT ZOVWire : public ZOVDomain {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVWire"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  explicit ZOVWire(ZOVGeometryData* iData) : ZOVDomain(iData) {}
  int GetNbEdges() const { return GetNbCells(); }
  // Edge at a position from 1 and its orientation in the wire: 1 along the edge, -1 against it.
  ZOVEdge* GetEdge(int iPosition, short* oOrientation = nullptr) const;
  int IsClosed() const;
};

// The boundary of a face.
class ZOV_EXPORT ZOVLoop : public ZOVWire {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVLoop"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  explicit ZOVLoop(ZOVGeometryData* iData) : ZOVWire(iData) {}
  // 1 for the outer boundary of its face.
  int IsOuter() const;
};

// Connected faces (a free face is a shell of one face); orientation 1 when the face's normal points
// out of the material.
class ZOV_EXPORT ZOVShell : public ZOVDomain {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVShell"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  explicit ZOVShell(ZOVGeometryData* iData) : ZOVDomain(iData) {}
  int GetNbFaces() const { return GetNbCells(); }
  ZOVFace* GetFace(int iPosition, short* oOrientation = nullptr) const;
  int IsClosed() const;
  // Adds a face of a body of the same factory to an open shell (ZOVBody::CreateShell) after its last
  // one, with its orientation there (-1 reversed); the face becomes a cell of the shell's body. E_FAIL
  // for a cell that is no face, one of another factory or already in the shell, a shell that is not
  // open, or a body no longer open.
  HRESULT AddCell(ZOVCell* iFace, short iOrientation = 1);
};

// A solid: one volume bounded by its shells.
class ZOV_EXPORT ZOVLump : public ZOVDomain {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVLump"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  explicit ZOVLump(ZOVGeometryData* iData) : ZOVDomain(iData) {}
  ZOVVolume* GetVolume() const;
};

// An isolated point.
class ZOV_EXPORT ZOVVertexInVolume : public ZOVDomain {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVVertexInVolume"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  explicit ZOVVertexInVolume(ZOVGeometryData* iData) : ZOVDomain(iData) {}
  ZOVVertex* GetVertex() const;
};

typedef ZOVVar<ZOVBody> ZOVBody_var;
typedef ZOVVar<ZOVCell> ZOVCell_var;
typedef ZOVVar<ZOVVertex> ZOVVertex_var;
typedef ZOVVar<ZOVEdge> ZOVEdge_var;
typedef ZOVVar<ZOVFace> ZOVFace_var;
typedef ZOVVar<ZOVVolume> ZOVVolume_var;
typedef ZOVVar<ZOVDomain> ZOVDomain_var;
typedef ZOVVar<ZOVWire> ZOVWire_var;
typedef ZOVVar<ZOVLoop> ZOVLoop_var;
typedef ZOVVar<ZOVShell> ZOVShell_var;
typedef ZOVVar<ZOVLump> ZOVLump_var;
typedef ZOVListVal<ZOVBody_var> ZOVListValZOVBody_var;

// Topological helpers.
class ZOV_EXPORT ZOVTopTools {
 public:
  // The shell of the body holding the face, and the face's orientation in it (1 or -1); null when the
  // face is in no shell of the body.
  static ZOVShell* GetShell(const ZOVBody* iBody, const ZOVFace* iFace, short& oOrientation);
  // The face's parameter box on its surface, bounded exactly from its boundary curves on the surface
  // (not from a tessellation); E_FAIL without face.
  static HRESULT Get2DExactBoundingBox(const ZOVFace* iFace, ZOVSurLimits& oBox);
};

// Validity tests of bodies.
class ZOV_EXPORT ZOVVebbTopTools {
 public:
  // 1 when the body is an exact, valid boundary representation (every face on an exact surface, every
  // edge on an exact curve, the whole passing the topology and geometry checks).
  static int IsARoxExactTopology(const ZOVBody* iBody);
  static int IsARoxExactTopology(const ZOVCell* iCell);
  // 1 when the body passes the topology and geometry checks.
  static int IsValid(const ZOVBody* iBody);
  // A new empty body of the factory that takes domains of the kind of iDomain (ZOVBody::AddDomain);
  // bodies of this modeller take every kind. Null without factory.
  static ZOVBody* CreateBodyWithTheSameTypeOf(ZOVGeoFactory* iFactory, const ZOVDomain* iDomain);
  // The same for the kind of a cell's body (iOption accepted for compatibility); null without factory
  // or cell.
  static ZOVBody* CreateBodyWithTheSameTypeOf(const ZOVCell* iCell, ZOVGeoFactory* iFactory, int iOption = 1);
};

#endif
