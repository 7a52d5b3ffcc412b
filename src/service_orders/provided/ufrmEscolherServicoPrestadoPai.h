#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/provided/servicosPrestados.h"

/// Adds a service provided to an order or a sale, or changes one: which service, which branch, who executed and who
/// helped, and for a transfer the route, the vehicle and its time, with a second vehicle that may take over on the
/// way. Each owner checks the entry in its own order and words; this works out the crew's bonuses and gives them
/// back, with the rows whose bonus a daily rate takes the place of, to the write that the opener hands it.
class TfrmEscolherServicoPrestadoPai : public TfrmSimples {
public:
    const ServicoPrestadoEscolhido& escolhido() const { return resultado; }
    /// Writes what was chosen, as the last step of the save. If it raises, the dialog stays open with all that was
    /// typed.
    std::function<void(const ServicoPrestadoEscolhido&)> aoSalvar;

protected:
    /// What an order's dialog and a sale's say and keep apart, besides the order of their checks.
    struct Textos {
        /// The caption of the kilometres.
        QString km;
        /// Whether the route shows how to type an address.
        bool dicaDoEndereco;
        /// Whether a hidden executor list and a disabled helper list still hold their choice, as on an order, whose
        /// row of a service typed by name keeps its crew when changed.
        bool escolhaOcultaVale;
        QString semFilial, semExecutante, semDe, semPara, semKm;
        /// Asked when the first vehicle is booked elsewhere at that time.
        QString veiculoOcupado;
        /// Refuses the save when the daily rate's chooser is closed without OK. Without it the save goes on and
        /// the daily rate takes the place of none.
        QString semSubstituicao;
    };

    /// The services provided of order or sale `id`; changes the stored row `linha` of its list, or adds one
    /// without it.
    TfrmEscolherServicoPrestadoPai(DonoDoServico dono, int id, const Record& linha, const Textos& textos);

    /// The fields of one vehicle's leg; those of the second have names ending in "2".
    struct Perna {
        KeyedCombo* cmbPrestadora;
        KeyedCombo* cmbExecutante;
        TextEdit* edtExecutante;
        KeyedCombo* cmbAjudante;
        TextEdit* edtTrasladoDe;
        TextEdit* edtTrasladoPara;
        TIntegerEdt* edtKmTraslado;
        CheckBox* chkIdaVinda;
        KeyedCombo* cmbVeiculo;
        DateEdit* EdtDtInicioVeiculo;
        HourEdit* EdtHrInicioVeiculo;
        DateEdit* EdtDtFimVeiculo;
        HourEdit* EdtHrFimVeiculo;

        QDateTime inicio() const { return EdtDtInicioVeiculo->dateTime(); }
        QDateTime fim() const { return EdtDtFimVeiculo->dateTime(); }
    };

    void FormShow() override;

    /// The owner's checks of what was typed, in its order. Each refuses with its message.
    virtual void verifica() const = 0;
    /// Whether the first vehicle is booked elsewhere during its period.
    virtual bool veiculoOcupado() const = 0;

    Record servico() const;
    /// Only when adding.
    bool doisVeiculos() const { return chkSegundoVeiculo->isChecked() && !linha; }
    /// Counts the rows of the owner's table that book the first vehicle during its period, without the row of key
    /// `excluida` when it is above 0. Periods that only touch do not clash.
    Sql reservasDoVeiculo(DonoDoServico tabela, int excluida) const;

    void exigeFilial(const Perna& perna, const Record& servico) const;
    void exigeExecutante(const Perna& perna) const;
    void exigeTraslado(const Perna& perna, const QString& semVeiculo) const;

    const DonoDoServico dono;
    /// Of the order or the sale.
    const int id;
    const Record linha;
    const Textos textos;

    KeyedCombo* cmbServico = named("cmbServico", choice("Serviço Prestado"));
    Perna primeira = criaPerna("");
    Perna segunda = criaPerna("2");
    CheckBox* chkSegundoVeiculo = named("chkSegundoVeiculo", flag("Hávera Troca de Veículo"));

private:
    Perna criaPerna(const QString& sufixo) const;
    Item layoutDa(const Perna& perna, bool primeira);
    int idExecutanteDa(const Perna& perna) const;

    void preencheAsDuas(KeyedCombo* Perna::*lista, const Rows& linhas, const QString& primeiroItem, const char* coluna);
    void MontaFilialPrestadora();
    void MontaServico();
    void MontaVeiculo();
    void MontaPessoa();
    void MontaFuncionarios(const Perna& perna);

    void cmbServicoChange();
    void cmbExecutanteClick();
    void chkSegundoVeiculoClick();
    void btnSalvarClick();

    QList<int> substituidos(const Record& servico) const;
    PernaEscolhida escolhidaDa(const Perna& perna, const Record& servico, int idFilialPrestadora) const;

    Rows qryServicos, qryFuncionario;
    bool flServicoDiaria = false;
    int idPessoaDiaria = 0;
    ServicoPrestadoEscolhido resultado;
    QWidget* pnlLateral = nullptr;
};
