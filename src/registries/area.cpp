/*
 * Builds the menu area of the registries. Each entry ties a form type to a menu path, a caption
 * and the number of the right needed to open it, and two paths separate the people from the
 * tables. A new registry needs its header included here and one entry in the list.
 */
#include "registries/area.h"

#include "registries/ufrmCadCausaMorte.h"
#include "registries/ufrmCadCemiterio.h"
#include "registries/ufrmCadCustoComTerceiros.h"
#include "registries/ufrmCadEstadoCivil.h"
#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadMedico.h"
#include "registries/ufrmCadParceiro.h"
#include "registries/ufrmCadParentesco.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "registries/ufrmCadProfissao.h"
#include "registries/ufrmCadReligiao.h"
#include "registries/ufrmCadTipoOS.h"

Area registriesArea()
{
    // Whoever takes an order reaches these from its editor, so most ask for no right here either.
    const QString people = "Cadastros > Pessoas", tables = "Cadastros > Tabelas";
    // A right of 0 asks for none. The two entries that do ask for one take the number from a
    // constant of the form itself, so that a change there reaches the menu as well.
    return {{
        entry<TfrmCadPessoaFisica>(people, "Pessoas Físicas", 0),
        entry<TfrmCadPessoaJuridica>(people, "Pessoas Jurídicas", 0),
        entry<TfrmCadMedico>(people, "Médicos", 0),
        entry<TfrmCadParceiro>(people, "Parceiros", 0),
        entry<TfrmCadLogradouro>(people, "Logradouros", 0),
        entry<TfrmCadCausaMorte>(tables, "Causas de Morte", 0),
        entry<TfrmCadCemiterio>(tables, "Cemitérios", 0),
        entry<TfrmCadEstadoCivil>(tables, "Estados Civis", 0),
        entry<TfrmCadParentesco>(tables, "Parentescos", 0),
        entry<TfrmCadProfissao>(tables, "Profissões", 0),
        entry<TfrmCadReligiao>(tables, "Religiões", 0),
        entry<TfrmCadCustoComTerceiros>(tables, "Tipos de Custo com Terceiros",
                                        TfrmCadCustoComTerceiros::direitoDeAbrir),
        entry<TfrmCadTipoOS>(tables, "Tipos de OS", TfrmCadTipoOS::direitoDeEditar),
    }};
}
