// Resources of the hole filter: its ranges' and single values' attributes and value types.
Depth.ValueType = "Length";
Depth.AttributeMinStr = "DepthMin";
Depth.AttributeMaxStr = "DepthMax";
Depth.AttributeActivityMinStr = "DepthMinSet";
Depth.AttributeActivityMaxStr = "DepthMaxSet";
