#!/usr/bin/env python3
"""Writes the interface's translation sources, one lumetra_XX.ts for each language, into the folder given as the
argument. The table below is their only source: each row holds the English text and its ten translations, in the
order of `languages`. The build turns the sources into catalogues with lrelease."""

import sys
import xml.sax.saxutils as xml

languages = ["cn", "cz", "fr", "de", "it", "jp", "kp", "pl", "es", "tc"]
qt_language = {"cn": "zh_CN", "cz": "cs", "fr": "fr", "de": "de", "it": "it", "jp": "ja", "kp": "ko", "pl": "pl",
               "es": "es", "tc": "zh_TW"}

# English, then cn, cz, fr, de, it, jp, kp, pl, es, tc
contexts = {
"LumMainWindow": [
("&File", "文件(&F)","&Soubor","&Fichier","&Datei","&File","ファイル(&F)","파일(&F)","&Plik","&Archivo","檔案(&F)"),
("&Edit", "编辑(&E)","Úp&ravy","É&dition","&Bearbeiten","&Modifica","編集(&E)","편집(&E)","&Edycja","&Edición","編輯(&E)"),
("&Render", "渲染(&R)","&Render","&Rendu","&Rendern","&Rendering","レンダリング(&R)","렌더링(&R)","&Renderowanie","&Renderizar","算圖(&R)"),
("&View", "视图(&V)","&Zobrazení","&Affichage","&Ansicht","&Visualizza","表示(&V)","보기(&V)","&Widok","&Ver","檢視(&V)"),
("&Help", "帮助(&H)","&Nápověda","&Aide","&Hilfe","&Aiuto","ヘルプ(&H)","도움말(&H)","Pomo&c","A&yuda","說明(&H)"),
("&New...", "新建(&N)...","&Nový...","&Nouveau...","&Neu...","&Nuovo...","新規(&N)...","새로 만들기(&N)...","&Nowy...","&Nuevo...","新增(&N)..."),
("&Open...", "打开(&O)...","&Otevřít...","&Ouvrir...","Ö&ffnen...","&Apri...","開く(&O)...","열기(&O)...","&Otwórz...","&Abrir...","開啟(&O)..."),
("Open recent", "最近打开","Otevřít nedávné","Ouvrir un fichier récent","Zuletzt geöffnet","Apri recenti","最近使ったファイル","최근 파일 열기","Otwórz ostatnie","Abrir reciente","最近開啟"),
("Revision Manager...", "版本管理器...","Správce revizí...","Gestionnaire de révisions...","Revisionsverwaltung...","Gestione revisioni...","リビジョン マネージャー...","리비전 관리자...","Menedżer wersji...","Gestor de revisiones...","版本管理員..."),
("&Import...", "导入(&I)...","&Importovat...","&Importer...","&Importieren...","&Importa...","インポート(&I)...","가져오기(&I)...","&Importuj...","&Importar...","匯入(&I)..."),
("&Save", "保存(&S)","&Uložit","&Enregistrer","&Speichern","&Salva","保存(&S)","저장(&S)","&Zapisz","&Guardar","儲存(&S)"),
("Save as...", "另存为...","Uložit jako...","Enregistrer sous...","Speichern unter...","Salva con nome...","名前を付けて保存...","다른 이름으로 저장...","Zapisz jako...","Guardar como...","另存新檔..."),
("&Export to OBJ...", "导出为 OBJ(&E)...","&Exportovat do OBJ...","&Exporter en OBJ...","Als OBJ &exportieren...","&Esporta in OBJ...","OBJ にエクスポート(&E)...","OBJ로 내보내기(&E)...","&Eksportuj do OBJ...","&Exportar a OBJ...","匯出為 OBJ(&E)..."),
("Open Package...", "打开场景包...","Otevřít balíček...","Ouvrir un paquet...","Paket öffnen...","Apri pacchetto...","パッケージを開く...","패키지 열기...","Otwórz pakiet...","Abrir paquete...","開啟場景包..."),
("Save Package...", "保存场景包...","Uložit balíček...","Enregistrer un paquet...","Paket speichern...","Salva pacchetto...","パッケージを保存...","패키지 저장...","Zapisz pakiet...","Guardar paquete...","儲存場景包..."),
("E&xit", "退出(&X)","U&končit","&Quitter","&Beenden","&Esci","終了(&X)","끝내기(&X)","Za&kończ","&Salir","結束(&X)"),
("Undo", "撤销","Zpět","Annuler","Rückgängig","Annulla","元に戻す","실행 취소","Cofnij","Deshacer","復原"),
("Add Ground Plane", "添加地面","Přidat podlahu","Ajouter un sol","Bodenfläche hinzufügen","Aggiungi piano di appoggio","地面を追加","바닥면 추가","Dodaj podłoże","Añadir suelo","加入地面"),
("Clear Geometry", "清除几何体","Odstranit geometrii","Effacer la géométrie","Geometrie entfernen","Cancella geometria","ジオメトリを消去","지오메트리 지우기","Usuń geometrię","Borrar geometría","清除幾何體"),
("Set Model Units", "设置模型单位","Nastavit jednotky modelu","Définir les unités du modèle","Modelleinheiten festlegen","Imposta unità del modello","モデル単位を設定","모델 단위 설정","Ustaw jednostki modelu","Definir unidades del modelo","設定模型單位"),
("Save Screenshot", "保存截图","Uložit snímek","Enregistrer une capture","Screenshot speichern","Salva istantanea","スクリーンショットを保存","스크린샷 저장","Zapisz zrzut","Guardar captura","儲存擷圖"),
("Pause Realtime Render", "暂停实时渲染","Pozastavit renderování v reálném čase","Suspendre le rendu temps réel","Echtzeit-Rendering anhalten","Sospendi rendering in tempo reale","リアルタイム レンダリングを一時停止","실시간 렌더링 일시 중지","Wstrzymaj renderowanie w czasie rzeczywistym","Pausar render en tiempo real","暫停即時算圖"),
("Performance Mode", "性能模式","Výkonný režim","Mode performance","Leistungsmodus","Modalità prestazioni","パフォーマンス モード","성능 모드","Tryb wydajności","Modo rendimiento","效能模式"),
("Model Sets", "模型集","Sady modelů","Jeux de modèles","Modellsätze","Set di modelli","モデル セット","모델 세트","Zestawy modeli","Conjuntos de modelos","模型集"),
("Next Model Set", "下一个模型集","Další sada modelů","Jeu de modèles suivant","Nächster Modellsatz","Set di modelli successivo","次のモデル セット","다음 모델 세트","Następny zestaw modeli","Siguiente conjunto de modelos","下一個模型集"),
("Show All Model Sets", "显示所有模型集","Zobrazit všechny sady modelů","Afficher tous les jeux de modèles","Alle Modellsätze zeigen","Mostra tutti i set di modelli","すべてのモデル セットを表示","모든 모델 세트 표시","Pokaż wszystkie zestawy modeli","Mostrar todos los conjuntos","顯示所有模型集"),
("Log...", "日志...","Protokol...","Journal...","Protokoll...","Registro...","ログ...","로그...","Dziennik...","Registro...","記錄..."),
("Show Coordinate Legend", "显示坐标图例","Zobrazit legendu souřadnic","Afficher le repère des axes","Koordinatenlegende zeigen","Mostra legenda coordinate","座標の凡例を表示","좌표 범례 표시","Pokaż legendę współrzędnych","Mostrar leyenda de coordenadas","顯示座標圖例"),
("Heads-Up Display", "平视显示","Informační panel","Affichage tête haute","Head-up-Display","Display informativo","ヘッドアップ ディスプレイ","헤드업 디스플레이","Wyświetlacz informacji","Información superpuesta","抬頭顯示"),
("Selection Outlines", "选择轮廓","Obrysy výběru","Contours de sélection","Auswahlumrisse","Contorni della selezione","選択範囲の輪郭","선택 윤곽선","Kontury zaznaczenia","Contornos de selección","選取輪廓"),
("Show Light Sources", "显示光源","Zobrazit světelné zdroje","Afficher les sources lumineuses","Lichtquellen zeigen","Mostra sorgenti luminose","光源を表示","광원 표시","Pokaż źródła światła","Mostrar fuentes de luz","顯示光源"),
("Show Fullscreen", "全屏显示","Zobrazit na celou obrazovku","Plein écran","Vollbild","Schermo intero","全画面表示","전체 화면으로 보기","Pełny ekran","Pantalla completa","全螢幕顯示"),
("Presentation Mode", "演示模式","Prezentační režim","Mode présentation","Präsentationsmodus","Modalità presentazione","プレゼンテーション モード","프레젠테이션 모드","Tryb prezentacji","Modo presentación","簡報模式"),
("Show Toolbar", "显示工具栏","Zobrazit panel nástrojů","Afficher la barre d'outils","Werkzeugleiste zeigen","Mostra barra degli strumenti","ツールバーを表示","도구 모음 표시","Pokaż pasek narzędzi","Mostrar barra de herramientas","顯示工具列"),
("Enable Docking", "启用停靠","Povolit ukotvení","Activer l'ancrage","Andocken erlauben","Abilita ancoraggio","ドッキングを有効にする","도킹 사용","Włącz dokowanie","Permitir acoplar","啟用停駐"),
("Dock Windows", "停靠窗口","Ukotvit okna","Ancrer les fenêtres","Fenster andocken","Ancora finestre","ウィンドウをドッキング","창 도킹","Zadokuj okna","Acoplar ventanas","停駐視窗"),
("Hot Keys Overview...", "快捷键一览...","Přehled klávesových zkratek...","Aperçu des raccourcis...","Tastenkürzel-Übersicht...","Elenco tasti rapidi...","ホットキー一覧...","단축키 개요...","Przegląd skrótów klawiszowych...","Resumen de atajos...","快速鍵一覽..."),
("Check for Updates...", "检查更新...","Vyhledat aktualizace...","Rechercher des mises à jour...","Nach Updates suchen...","Verifica aggiornamenti...","アップデートを確認...","업데이트 확인...","Sprawdź aktualizacje...","Buscar actualizaciones...","檢查更新..."),
("Manual", "手册","Příručka","Manuel","Handbuch","Manuale","マニュアル","설명서","Podręcznik","Manual","手冊"),
("Online Manual", "在线手册","Online příručka","Manuel en ligne","Online-Handbuch","Manuale online","オンライン マニュアル","온라인 설명서","Podręcznik online","Manual en línea","線上手冊"),
("Quick Start Guide", "快速入门指南","Rychlý průvodce","Guide de démarrage rapide","Schnellstartanleitung","Guida rapida","クイック スタート ガイド","빠른 시작 안내서","Szybki start","Guía de inicio rápido","快速入門指南"),
("Learning", "学习","Výuka","Apprendre","Lernen","Formazione","学習","학습","Nauka","Aprendizaje","學習"),
("Tutorials", "教程","Návody","Tutoriels","Tutorials","Tutorial","チュートリアル","자습서","Samouczki","Tutoriales","教學"),
("Webinars", "网络研讨会","Webináře","Webinaires","Webinare","Webinar","ウェビナー","웨비나","Webinaria","Seminarios web","網路研討會"),
("Quicktips", "小窍门","Rychlé tipy","Astuces","Kurztipps","Suggerimenti rapidi","クイック ヒント","빠른 팁","Szybkie porady","Consejos rápidos","小技巧"),
("Disclaimers", "免责声明","Prohlášení","Avertissements","Haftungsausschlüsse","Esclusioni di responsabilità","免責事項","고지 사항","Zastrzeżenia","Avisos legales","免責聲明"),
("About", "关于","O aplikaci","À propos","Über","Informazioni","バージョン情報","정보","O programie","Acerca de","關於"),
("Import", "导入","Import","Importer","Import","Importa","インポート","가져오기","Import","Importar","匯入"),
("Live Linking", "实时链接","Živé propojení","Liaison directe","Live-Verknüpfung","Collegamento dal vivo","ライブ リンク","라이브 링크","Łącze na żywo","Enlace en vivo","即時連結"),
("Stereoscopic Settings", "立体设置","Nastavení stereoskopie","Réglages stéréoscopiques","Stereoskopie-Einstellungen","Impostazioni stereoscopiche","立体視の設定","입체 설정","Ustawienia stereoskopii","Ajustes estereoscópicos","立體設定"),
("Screenshot", "截图","Snímek","Capture","Screenshot","Istantanea","スクリーンショット","스크린샷","Zrzut","Captura","擷圖"),
("LumetraVR Wizard", "LumetraVR 向导","Průvodce LumetraVR","Assistant LumetraVR","LumetraVR-Assistent","Procedura guidata LumetraVR","LumetraVR ウィザード","LumetraVR 마법사","Kreator LumetraVR","Asistente LumetraVR","LumetraVR 精靈"),
],
"LumMainToolBar": [
("Show text", "显示文字","Zobrazit text","Afficher le texte","Text zeigen","Mostra testo","テキストを表示","텍스트 표시","Pokaż tekst","Mostrar texto","顯示文字"),
("Hide text", "隐藏文字","Skrýt text","Masquer le texte","Text ausblenden","Nascondi testo","テキストを隠す","텍스트 숨기기","Ukryj tekst","Ocultar texto","隱藏文字"),
("Small", "小","Malé","Petites","Klein","Piccole","小","작게","Małe","Pequeños","小"),
("Medium", "中","Střední","Moyennes","Mittel","Medie","中","보통","Średnie","Medianos","中"),
("Large", "大","Velké","Grandes","Groß","Grandi","大","크게","Duże","Grandes","大"),
],
"LumPreferencesDialog": [
("Preferences", "首选项","Předvolby","Préférences","Einstellungen","Preferenze","環境設定","환경 설정","Preferencje","Preferencias","偏好設定"),
("Save changes", "保存更改","Uložit změny","Enregistrer les modifications","Änderungen speichern","Salva modifiche","変更を保存","변경 내용 저장","Zapisz zmiany","Guardar cambios","儲存變更"),
("Cancel", "取消","Zrušit","Annuler","Abbrechen","Annulla","キャンセル","취소","Anuluj","Cancelar","取消"),
],
"LumInterfacePage": [
("Interface", "界面","Rozhraní","Interface","Oberfläche","Interfaccia","インターフェイス","인터페이스","Interfejs","Interfaz","介面"),
],
"LumFolderPage": [
("Folders", "文件夹","Složky","Dossiers","Ordner","Cartelle","フォルダー","폴더","Foldery","Carpetas","資料夾"),
],
"LumColorManagementPage": [
("Color Management", "色彩管理","Správa barev","Gestion des couleurs","Farbmanagement","Gestione del colore","カラー マネージメント","색상 관리","Zarządzanie kolorem","Gestión del color","色彩管理"),
],
"LumAdvancedPage": [
("Advanced", "高级","Pokročilé","Avancé","Erweitert","Avanzate","詳細","고급","Zaawansowane","Avanzado","進階"),
],
"LumGeneralPage": [
("General", "常规","Obecné","Général","Allgemein","Generale","一般","일반","Ogólne","General","一般"),
],
"LumPluginPage": [
("Plugins", "插件","Zásuvné moduly","Modules externes","Plug-ins","Plug-in","プラグイン","플러그인","Wtyczki","Complementos","外掛程式"),
],
}

folder = sys.argv[1]
for column, language in enumerate(languages, start=1):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{qt_language[language]}">']
    for context, rows in contexts.items():
        lines += ["<context>", f"    <name>{context}</name>"]
        for row in rows:
            assert len(row) == len(languages) + 1, row
            lines += ["    <message>", f"        <source>{xml.escape(row[0])}</source>",
                      f"        <translation>{xml.escape(row[column])}</translation>", "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    with open(f"{folder}/lumetra_{language}.ts", "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
