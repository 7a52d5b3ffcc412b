#include "registries/ufrmCadCausaMorte.h"

namespace {

constexpr int direitoDeDefinirDpvat = 113052258;
constexpr int causaDeMembro = 1, causaNaoEscolhida = 10;

} // namespace

TfrmCadCausaMorte::TfrmCadCausaMorte(CheckBox* chkNatural)
    : TfrmCadTabela("Cadastro de Causas de Morte", "Causa da Morte",
                    {"funCausaMorte", "idCausaMorte", "dsCausaMorte", 200},
                    {chkNatural, tagged(direitoDeDefinirDpvat, flag("DPVAT", "flDPVAT"))}),
      chkNatural(chkNatural)
{
    fixos = {causaDeMembro, causaNaoEscolhida};
}

/// A death that is not natural earns the full credit, which a forgotten box must not grant.
void TfrmCadCausaMorte::Limpa()
{
    TfrmCadTabela::Limpa();
    chkNatural->setChecked(true);
}
