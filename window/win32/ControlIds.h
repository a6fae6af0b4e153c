// Control identifiers of Form1's children. The window's change handler tells
// the boxes apart by them, and the test probe names the controls by them.
#pragma once

namespace varnel::win32 {

enum ControlId : int {
    Label1Id = 100,
    Text1Id = 101, // Red
    Text2Id = 102, // Green
    Text3Id = 103, // Blue
};

} // namespace varnel::win32
