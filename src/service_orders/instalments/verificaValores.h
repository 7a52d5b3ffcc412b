#pragma once

/// Reminds the user of the branch's open orders that are billed below their total, if there are any.
void VerificaOSValores();
