#pragma once

class EditorOS;

/// The page of the order's attached files, and the menu entries of its death certificate.
void instalaDocumentos(EditorOS& editor);
