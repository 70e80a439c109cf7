// Resources of the logo filter: its ranges' and single values' attributes and value types.
Height.ValueType = "Length";
Height.AttributeMinStr = "HeightMin";
Height.AttributeMaxStr = "HeightMax";
Height.AttributeActivityMinStr = "HeightMinSet";
Height.AttributeActivityMaxStr = "HeightMaxSet";
