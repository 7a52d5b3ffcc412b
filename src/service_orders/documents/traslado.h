#pragma once

class EditorOS;

/// The checklist of the papers that an air transfer of the body needs, and its printout.
void instalaTrasladoAereo(EditorOS& editor);
