#pragma once

class EditorOS;

/// The page of the ceremonies booked for the order's ceremonial components.
void instalaCerimonial(EditorOS& editor);
