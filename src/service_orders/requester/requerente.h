#pragma once

class EditorOS;

/// The change of an order's requester, from the options menu.
void instalaSolicitante(EditorOS& editor);
