#pragma once

class EditorOS;

/// The page of the documents that the insurer asks for when an insured holder dies, and the notice about them that
/// follows a save.
void instalaSinistro(EditorOS& editor);
