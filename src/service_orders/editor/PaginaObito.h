/*
 * Declares the order editor's page for the deceased, the wake and the burial. There is one sheet
 * for a whole deceased person and another for a body member, and the draft's flOSDeMembro decides
 * which of them counts. Both sheets open the registry through btnNmPessoaFalecidaClick. The fields
 * are created by their member initialisers, while the two sheets and the wake group start as null
 * pointers.
 */
#pragma once

#include "service_orders/editor/Endereco.h"
#include "service_orders/editor/PaginaMestre.h"

/// "Registro de Óbito": the deceased or the body member, the wake and the burial.
class PaginaObito : public PaginaMestre {
public:
    explicit PaginaObito(RascunhoOS& rascunho);

    void completa(Params& valores) const override;
    std::vector<Sql> listasDe(const Record& os) const override;

private:
    Item montaFalecido();
    Item montaVelorio();
    void carregou(const Record& os) override;
    // Names the sheet that the present order does not use: TbsFalecido when it is for a body
    // member, TbsMembroCorpo otherwise. The distinction matters because each sheet has its own
    // lookup for the same column, idPessoaFalecida.
    const QWidget* folhaSemUso() const override { return rascunho.flOSDeMembro ? TbsFalecido : TbsMembroCorpo; }
    void mostraFolha();

    void btnNmPessoaFalecidaClick();
    void RetornaFalecido();
    static Record falecidoDe(const Record& os);
    void mostraFalecido(const Record& pessoa);
    static Sql tiposDeAposentadoria(const Value& idTipoAposentadoria);
    void MontaTipoAposentadoria(const Value& idTipoAposentadoria);
    void cmbCausaMorteChange();
    void EdtDtSepultamentoExit();

    QWidget* TbsFalecido = nullptr;
    LookupEdit* edtNmFalecido =
        lookup("Nome do Falecido*", "idPessoaFalecida", {}, [this] { btnNmPessoaFalecidaClick(); });
    DateEdit* edtDtNascimento = date("Data de Nascimento*", "dtNascimentoFalecido");
    DateEdit* EdtDtFalecimento = date("Data do Falecimento*", "dtFalecimento");
    CheckBox* chkSeguradoFalecido = flag("Segurado Falecido", "flTitularFalecido");
    ListaDeEscolha* cmbReligiao =
        new ListaDeEscolha("Religião*", "idReligiao", "select idReligiao, nmReligiao from tbgReligiao order by 2");
    ListaDeEscolha* cmbProfissao =
        new ListaDeEscolha("Profissão*", "idProfissao", "select idProfissao, nmProfissao from tbgProfissao order by 2");
    ListaDeEscolha* cmbEstadoCivil = new ListaDeEscolha(
        "Estado Civil*", "idEstadoCivil", "select idEstadoCivil, dsEstadoCivil from tbgEstadoCivil order by 2");
    // The query brings flNatural as a third column, beside the key and the text that the user
    // sees.
    ListaDeEscolha* cmbCausaMorte = new ListaDeEscolha(
        "Causa Morte*", "idCausaMorte", "select idCausaMorte, dsCausaMorte, flNatural from funCausaMorte order by 2",
        "-- SELECIONE UMA --");
    KeyedCombo* cbbTipoAposentadoria = choice("Tipo de Aposentadoria*", "idTipoAposentadoria");
    KeyedCombo* cbbEstadoCorpo = sized(4, listaDeEstados("UF*", "idEstadoCorpo"));
    KeyedCombo* cbbCidadeCorpo = choice("Cidade*", "idCidadeCorpo");
    // Members are initialised in the order of their declaration, so this one must stay below the
    // two combos whose pointers it takes.
    CascataDeEndereco localDoCorpo{{cbbEstadoCorpo, cbbCidadeCorpo}};

    QWidget* TbsMembroCorpo = nullptr;
    LookupEdit* EdtPessoaMembro =
        lookup("Nome da Pessoa", "idPessoaFalecida", {}, [this] { btnNmPessoaFalecidaClick(); });

    QGroupBox* grpVelorio = nullptr;
    // Cemeteries that have been deactivated are left out of the choice by the query itself.
    ListaDeEscolha* cmbCemiterio =
        new ListaDeEscolha("Cemitério*", "idCemiterio",
                           "select idCemiterio, nmCemiterio from funCemiterio where not flDesativado order by 2");
    DateEdit* EdtDtSepultamento = date("Data do Sepultamento*", "dtSepultamento");
};
