<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>アッベ数</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>アッベ数 (分散)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>アンビエント</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>ジオメトリの裏面に適用</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>ジオメトリの表面に適用</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>軸方向ノイズ</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>後方散乱</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>裏面のベース カラー</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>裏面のワイヤー カラー</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>ベース</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>ベース カラー</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>ベース透過</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>ベース透過カラー</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>バンプの高さ</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>バンプ スケール</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>バンプ量</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>クリア コートの屈折率</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>クリア コートの粗さ</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>地面より下のジオメトリをクリップ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>カラー 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>カラー 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>カラー密度</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>カラー ノイズ</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>輪郭線のカラー</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>輪郭線の角度</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>輪郭線の幅</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>輪郭線の品質</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>輪郭線の幅はピクセル単位です</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra ジオメトリを変換中</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>拡散透過</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>分散サンプル数</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>エッジの強さ</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>環境の影</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>減衰</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>フレネル</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>グローバル イルミネーション</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>光沢</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>光沢サンプル数</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>間接光の倍率</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>内側エッジの輪郭線</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>内部カリング</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>屈折率</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>外側の屈折率</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>ルーメン</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>大きさ</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>マテリアルの輪郭線</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>メタル カラー</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>メタルの被覆率</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>メタル フレークのサイズ</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>メタル フレークのサイズ</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>メタル フレークの見え方</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>メタル フレークの見え方</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>メタルの粗さ</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>メタル サンプル数</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>変調</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>法線</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>法線マップ</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>法線マップの角度</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>法線マップの高さ</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>法線マップのシフト U</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>法線マップのシフト V</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>法線マップのタイル U</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>法線マップのタイル V</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>法線マップのラップ モード U</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>法線マップのラップ モード V</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>不透明度モード</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>外形の輪郭線</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>パワー</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>反射率</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>屈折率</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>外側の屈折率</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>年輪の幅</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>年輪のノイズ</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>粗さ</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>透過の粗さ</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>粗さ X</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>粗さ X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>粗さ Y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>粗さ Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル数</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>影の変調</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>影の倍率</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>影のカラー</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>シーン光沢</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>スペキュラー</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>スペキュラーの角度</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>スペキュラー カラー</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>スペキュラーのシフト U</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>スペキュラーのシフト V</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>スペキュラーのタイル U</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>スペキュラーのタイル V</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>スペキュラー透過</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>スペキュラーのラップ モード U</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>スペキュラーのラップ モード V</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>スペキュラー強度</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>スペキュラー マップ</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>サブサーフェス カラー</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>サーフェス カラー</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>テクスチャの角度</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>テクスチャ カラー</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>テクスチャの変調</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>テクスチャのシフト U</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>テクスチャのシフト V</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>テクスチャのタイル U</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>テクスチャのタイル V</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>テクスチャのラップ モード U</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>テクスチャのラップ モード V</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>オブジェクト座標を UV に変換</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>透過</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>外側の透過</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>カラー マップのアルファを使用</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>拡散マップのアルファを使用</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>木目の太さ</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>木目のノイズ</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>木目のノイズ スケール</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>コースティクスに表示 (試験的)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>カメラに表示</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>直接表示</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>反射に表示</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>反射に表示</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>影に表示</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>ワイヤー カラー</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Lumetra 4 を起動できません (既にインストールされていますか?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Lumetra 4 の初期化に失敗しました</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Lumetra 4 の初期化に失敗しました。zevrender のバージョンに互換性がありません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>ファイル &quot;%1&quot; を開けません
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 には SSE2 命令セット以上に対応した CPU が必要です。このコンピューターでは Lumetra 4 を実行できません。ご質問は %1 の Orvane までお問い合わせください</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Lumetra 4 API の初期化に失敗しました
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Lumetra 4 を初期化できませんでした
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>入力ファイル &quot;%1&quot; の読み込みに失敗しました。%2 までお問い合わせください</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>VR 出力を %1 に書き込めませんでした。フレームは %2 に残してあります。</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>出力フォルダー %1 を作成できません。何もレンダリングされていません。</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 は以前のレンダリングで作成済みです。この実行では代わりに %2 に書き込みます。</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 は以前のレンダリングで作成済みで、ジョブの名前から代わりに書き込める空き名を得られません。何もレンダリングされませんでした。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>ビデオのエンコード、フレームの作成、またはその両方を選択してください! %1 のアニメーションでは &quot;ビデオ出力&quot; も &quot;フレーム出力&quot; も選択されていません。何もレンダリングされませんでした。</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>パスを隣に保存しました: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>レンダリング結果を %1 に保存しました (レンダリング領域 %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>フレームを %1 に保存しました (レンダリング領域 %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>ムービーを %1 に保存しました (レンダリング領域 %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>接続エラー: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>接続エラー: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>ローカルサーバー %1 は別のユーザーのものです。何も送信しません。</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>製品に光を</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>カラーを編集</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>カラーを追加</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>カラー名</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>カラー名を指定してください</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>このカラー名は既に存在します。
別の名前を指定してください。</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>カラー名:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>グループに追加</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>グループ名:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>リアルタイム更新を高速化</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>グラフィック効果</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>マテリアルに粗さの代わりに光沢度を使用します。</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>重複パーツのマテリアルをリンク</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>アニメーションの順序に従う</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>プロキシを自動検出</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>プロキシ認証を有効にする</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>表示する情報レベル (これ以上を表示)。</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>重大なエラー時にログ ウィンドウを表示</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>ライブ リンク</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>ライブ リンクのネットワーク ポート</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>履歴バッファー %1 件</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>アニメーションさせるカメラを選択してください</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>カメラを追加</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>フリーカメラはアニメーションにできません。保存済みのカメラを選ぶか、「カメラを追加」で追加してください。追加したカメラは現在のビューの位置から始まります。</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>アニメーションを適用するモデルを選択してください</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>1 つのアニメーションで動かせるのは 1 つのモデル、グループ、またはパーツです。ターンテーブルは 1 つのモデルをすべてのパーツと一緒に回転させます。他のモデルにはそれぞれアニメーションを追加してください。</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>編集するアニメーション ノードを選択してください</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>移動 X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>移動 Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>移動 Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>元のローカル</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>軸の向き:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>回転の中心:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>軸:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>ピボット ポイント</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>ヘルパー オブジェクト:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>動的ピボット ポイント</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>時間の設定</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>モーションのイーズ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>自身</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>終了は開始 (%1) より後にしてください。</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>プロジェクトに追加するアニメーションの種類を選択してください</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>カメラ アニメーション:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>モデル/パーツ アニメーション:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>ターンテーブル</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>ターンテーブル %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>移動 %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>回転 %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>軌道</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>軌道 %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>ズーム %1</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>傾斜 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>アニメーションの種類</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>アニメーション ウィザード</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>アニメーション &quot;%1&quot; を &quot;%2&quot; に追加できません。</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>アニメーションさせるモデルを選択</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>アニメーションさせるカメラを選択</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>アニメーションのプロパティ</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>値が範囲外です。有効な範囲は %1-%2 です</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>平行投影</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>注視点を選択</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>焦点を選択</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>地面より上を維持</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>カメラを追加</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>ビューセットを追加</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>ビューセットを削除</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編集モード</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底面</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>位置と向き</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>ビューの向き</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>距離 (ドリー)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>方位角 (軌道)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>傾斜 (仰角)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>ひねり</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>レンズの設定</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>焦点距離 (35 mm 換算)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>画角 (ズーム)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>被写界深度</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>F 値</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>2 分割</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>3 分割</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>4 分割</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>編集モードを終了</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(未保存)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>カメラを削除</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>ビューセット</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>カメラ %1 を追加できませんでした</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>カメラが存在します</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>カメラ %1 は既に存在します。</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>カメラ名は空にできません。</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>アクティブにする</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>オブジェクトに有効な名前を指定してください。</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>カメラが存在します</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>カメラ %1 は既に存在します。</translation>
    </message>
</context>
<context>
    <name>LumCentralWidget</name>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Cannot enable stereoscopic rendering.
Please enable OpenGL quad buffering on your graphics card.</source>
        <translation>立体視レンダリングを有効にできません。
グラフィックス カードで OpenGL のクアッド バッファーを有効にしてください。</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>%1 への書き込み権限がありません。アクセス権を変更するか、別のフォルダーを選択してください。</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>カラーを選択</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>カラーを選択</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>カラーをライブラリに保存</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>ケルビン</translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>読み取り専用のグループには新しいグループを追加できません。</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>新しいカラー グループを追加</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>グループ %1 は既に存在します。別の名前を選択してください。</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>%1 を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名の変更</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>グループ名の変更:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>カラーをインポート</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>カラー形式</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation>RGB (0-1)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>%1 をインポート用に開けませんでした。</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>インポート ファイル %1 は空です。</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>Lumetra カラー ライブラリの種類が無効です。</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>Lumetra カラー ライブラリのバージョンが無効です。</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>ライブラリのカラーは画像内でガンマ補正されます。</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新規フォルダー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>検索: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>選択したグループから知覚的に最も近いカラーを検索</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>グループ %1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>カラー グループを選択してください。</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>カラーの名前を入力してください</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>有効な名前を指定してください。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>カラー名の変更:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>カラー名</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>このカラー名は既に存在します。
別の名前を指定してください。</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>カラーを削除</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>選択したカラーを削除しますか?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>カラー ライブラリのインポート</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>インポート先のグループを選択してください。</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>読み取り専用のグループにはカラー ライブラリをインポートできません: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>すべての形式 (*.vcq *.csv);;Lumetra カラー ライブラリ (*.vcq);;カンマ区切りファイル (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>カラー ライブラリのエクスポート</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>この種類のカラー ライブラリはエクスポートできません。</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>エクスポートするカラーを一覧から選択してください。</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Lumetra カラー ライブラリ (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>選択したカラーをファイルにエクスポートできませんでした: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>カラーを編集</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>カラーを追加</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>カラー マネージメント プロファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>ICC プロファイルを読み込みました: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>知覚的レンダリング インテントで RGB バイト用のカラー プロファイル変換を作成しました。</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>知覚的レンダリング インテントで RGB バイト用のカラー プロファイル変換を作成できませんでした。</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>知覚的レンダリング インテントで RGB 浮動小数点用のカラー プロファイル変換を作成しました。</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>知覚的レンダリング インテントで RGB 浮動小数点用のカラー プロファイル変換を作成できませんでした。</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>注: RGB カラー プロファイルのみ使用できます。</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>カラー マネージメント</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>カラー ダイアログの選択をガンマ補正</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>カラー ライブラリをガンマ補正</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>カラー マネージメントを有効にする</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>ICC プロファイル</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>フォルダーの構成</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>フォルダーを編集</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>フォルダーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>フォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>既定のフォルダー</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>既定のフォルダーにするフォルダーを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>既定にできるフォルダーは 1 つだけです。</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Lumetra 免責事項</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>画面に表示される色は、そのカラー システムの印刷見本と一致しない場合があります。正確な色については、それらの見本を参照してください。</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>モニターは登録された色見本を近似的にしか再現できません。その差異について、ソフトウェアおよびハードウェアは責任を負いません。</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Grainor テクスチャ パターンは現状のまま提供され、性能、商品性、または特定目的への適合性について一切の保証はありません。その使用に伴うすべての危険は使用者が負い、提供者はそれによって生じたいかなる損失または損害についても責任を負いません。</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>スライダーの範囲は最後に入力した値を中心とし、ゼロからその値の 2 倍までです。</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>バンプ</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>スペキュラー</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>テクスチャ マップの種類</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>リニア</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>イーズ イン</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>イーズ アウト</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>イーズ イン/アウト</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>既定のフォルダー</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>フォルダーを編集</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>フォルダー名は空にできません</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>ピボットの選択</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>ツリーから要素を選択してください</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>すべて折りたたむ</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>スタジオ ライト エディターの読み込みエラー</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>スタジオ ライト エディターの読み込み中にエラーが発生しました。再インストールしてください</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>HDR エディターの読み込みエラー</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>HDR エディターの読み込み中にエラーが発生しました。Lumetra を再起動して問題が解決するか確認してください。問題が解決しない場合は Orvane にお問い合わせください。</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>地面の影</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>地面の反射</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>地面を平らにする</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>明るさを調整</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>地面のグリッド</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>地面のサイズ</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>ライティング環境</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>背景プレート画像</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>環境を読み込む</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>環境を再読み込み</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>背景プレートを読み込む</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>背景プレートを消去</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>背景プレートを再読み込み</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>環境を編集または新規作成</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>環境:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>影のカラー</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>環境を開く</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>背景プレートを開く</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>背景プレート</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>HDRI を編集</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>ファイル名の変更</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>%2 個中 %1 個のファイルをインポート中
%3 から %4 へ</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>%1 を上書きできませんでした。
アクセス権を確認してください。</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>共有フォルダー</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>すべてのフォルダーの場所を指定</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>フォルダーごとに設定</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>背景プレート</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>マテリアル テンプレート</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>フォルダー ボタンをクリックすると、共有フォルダーの追加や、リソースごとのフォルダーの場所の変更ができます。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>フォルダーの変更</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>フォルダー設定の変更は Lumetra を再起動するまで反映されません。</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>今すぐ再起動しますか?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>新しいフォルダーを作成できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>サムネイルをレンダリング</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>高品質サムネイルをレンダリング</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>%1 にフォルダーを追加</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>次のフォルダーを追加できませんでした
%1
追加先:
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>%1 から %2 に名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>フォルダー名を %1 に変更できませんでした。
別の名前を選択してください</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>フォルダー %1 をディスクから削除しますか?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>フォルダー %1 を削除できませんでした。
アクセス権を確認してください。</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>縦横比を背景プレートに合わせる</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>スクリーンショットごとに保存先を確認</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>スクリーンショットごとにカメラを保存</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>連番保存を有効にしてバージョンをバックアップします。保存するたびに新しいリビジョンが作られます。</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>使用するコア数</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>リアルタイム レンダリングを一時停止するまでの時間:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>マテリアルの環境画像</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>バージョンのバックアップ</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>バックアップ履歴の数</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>すべてのコア</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>環境画像</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Lumetra ホットキー</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>タンブル</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>左ドラッグ</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>中ドラッグ</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>ドリー</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>マウス ホイールを回す</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>焦点距離ズーム</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + マウス ホイール</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + 右ドラッグ</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>ピボット ポイントを選択</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>チルト</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>マウス ホイール</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>次のカメラ</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>明るさを大きく変更</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>上下矢印キー</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>明るさを小さく変更</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>左右矢印キー</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>環境を回転</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>環境の位置をリセット</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>背景モード: 環境</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>背景モード: カラー</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>背景モード: 背景プレート画像</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>地面を平らにする</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>光源を表示</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>名前を付けてプロジェクトを保存</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>モデルをインポート</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>環境を開く</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>背景プレートを開く</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>プロジェクト メニューの切り替え</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>スペース キー</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>ライブラリの切り替え</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>ツールバーの切り替え</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Toggle Hotkey List</source>
        <translation>ホットキー一覧の切り替え</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>ヘッドアップ ディスプレイの切り替え</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>全画面表示の切り替え</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>プレゼンテーション モードの切り替え</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>次のモデル セットを表示</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>範囲選択</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>マテリアルを編集</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>左ダブルクリック</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>マテリアルを選択</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>選択したマテリアルを適用</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>マテリアルのコピーを適用</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>パフォーマンス モード</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>一時停止の切り替え</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>セルフ シャドウの切り替え</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>グローバル イルミネーションの切り替え</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>再生の切り替え</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>タイムラインの切り替え</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>LumImageCompareDialog</name>
    <message>
        <source>Old</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>すべての項目に適用</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>2 つの項目を比較</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>プレビューはありません..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>サイズ: %1 バイト</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>寸法: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>移動できませんでした</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>次のファイルを %1 に移動できませんでした:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>フォルダーとファイルの書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>フォルダーにエクスポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>次のファイルをフォルダー %1 にコピーしました:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>インポートするファイルを選択</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>ルート フォルダー</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>ルート フォルダーが指定されていませんか?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>%2 個中 %1 個の画像を再読み込み中</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>画像キャッシュ ファイルを保存できませんでした: %1。Lumetra の再起動時にライブラリの再読み込みが遅くなります。</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>サイズ: %1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Lumetra インポート</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>ファイルを開く
現在のシーンを閉じ、zsn を保存時の状態で開きます。</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>ファイルをインポート
zsn を現在のシーンにインポートします。下の設定でインポートをカスタマイズできます。</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Lumetra ZSN インポート</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>シーンに追加</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>新規ジオメトリ</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>ジオメトリを更新</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>ジオメトリを中央に配置</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>地面にスナップ</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>元のまま</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>前回のインポートと同じスケール</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Up Orientation</source>
        <translation>上方向</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>ジオメトリを注視するようカメラを調整</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>ジオメトリに合わせて環境を調整</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>カメラをインポート</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>環境とカメラ</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>マテリアルを保持</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>個々のパーツを保持</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>シェーダー</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>レイヤーごとにマテリアルを分ける</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>マテリアル テンプレートを使用</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>グループ化の基準</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>法線を計算</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>テッセレーション品質</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>高精度テッセレーション</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>設定を隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>設定を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>ジオメトリの単位:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>上方向の軸: %1（設定を表示、上方向）</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>インポート中</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>インポートをキャンセル</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>インポートをキャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>インポートをキャンセルしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>インポートを続行</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>最も明るい</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>より明るい</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>明るい</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗い</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>より暗い</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>最も暗い</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>オブジェクトのハイライト</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>低速なシステムではこの機能を無効にしてください</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>選択範囲の輪郭に CPU を使用</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>GPU でオブジェクトのハイライトが不安定な場合に有効にしてください。</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Lumetra 2 方式のマテリアル貼り付け/リンク</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>カメラの移動を元に戻す履歴に含める</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>カメラ距離のスクロール方向を反転</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>リアルタイム ビューでサブメニューを有効にする</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>マテリアル編集タブにプロジェクトのマテリアル ビューを表示</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>試験的な機能</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>主軸に制限</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>軸を反転</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>3Dconnexion の設定</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>3D マウスの感度</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>背景の明るさ</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>言語の変更</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>言語を変更するには Lumetra を再起動してください。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>設定の変更は Lumetra を再起動するまで反映されません。</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>今すぐ再起動しますか?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>新規フォルダー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>検索: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>ライブラリを更新中</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>フォルダー %1 は読み取り専用です。
書き込み可能な別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>エクスポートする項目をアイコン一覧から 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>ファイルを削除する権限を確認してください。</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>マテリアル名の変更</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>画像名の変更</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>新しい名前を入力:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>このマテリアルは既に存在します。
別の名前を選択してください</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>%1 から %2 に名前を変更できませんでした</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>A-Z で並べ替え</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Z-A で並べ替え</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>サムネイルをレンダリング</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>高品質サムネイルをレンダリング</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>サムネイルを再読み込み</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>環境を使用</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>ビューアーで開く</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>背景プレート</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Lumetra ライブラリ</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>ワット</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>ルーメン</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>パワー</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>致命的</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Lumetra ログ ウィンドウ</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>ログの項目は重要度に応じて色分けされます:
警告は黄色、重大なメッセージは赤
致命的なメッセージは黒で表示されます。</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>重大なエラー時にこのウィンドウを表示</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>ログをファイルに保存</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>ログをファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>テキストを隠す</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>レンダリング(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>リビジョン マネージャー...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>OBJ にエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>パッケージを開く...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>パッケージを保存...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>地面を追加</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>ジオメトリを消去</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>モデル単位を設定</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>スクリーンショットを保存</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>リアルタイム レンダリングを一時停止</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>パフォーマンス モード</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>モデル セット</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>次のモデル セット</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>すべてのモデル セットを表示</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>ログ...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>座標の凡例を表示</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>ヘッドアップ ディスプレイ</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>選択範囲の輪郭</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>光源を表示</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>プレゼンテーション モード</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>ツールバーを表示</translation>
    </message>
    <message>
        <source>Enable Docking</source>
        <translation>ドッキングを有効にする</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>ウィンドウをドッキング</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>ホットキー一覧...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>アップデートを確認...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>オンライン マニュアル</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>クイック スタート ガイド</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>学習</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>ウェビナー</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>クイック ヒント</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>ライブ リンク</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>立体視の設定</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>ジオメトリを消去してもよろしいですか?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>モデル単位</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>警告: モデルの単位を調整するための機能です。モデルのサイズは変更されません。</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>環境を開く</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>背景プレートを開く</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>法線を表示</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>すべての形式</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>スクリーンショット フォルダー</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>背景プレート フォルダー</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>テクスチャ フォルダー</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>環境フォルダー</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>シーン フォルダー</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>マテリアル フォルダー</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>アニメーション フォルダー</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>カラー フォルダー</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>マテリアル テンプレート フォルダー</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>無効なフォルダー</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 は無効です。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Lumetra エラー</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra が正しくセットアップされていません。
再インストールしてください。</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>ファイルをインポート</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>現在のシーンへの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>ネットワーク リアルタイム レンダリングが有効です</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>リアルタイム ネットワーク</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>マテリアル テンプレート</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>リアルタイム設定</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Lumetra を終了しますか?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Lumetra を終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>%1 からデータを読み込めません</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>サポートされていないバージョンです。%1 を開くには新しいバージョンの Lumetra が必要です。</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 は有効な ZSN ファイルではありません。</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>%1 を開くときに不明なエラーが発生しました</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>サポートされていないバージョンです。このファイルを開くには新しいバージョンの Lumetra が必要です。</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>有効な ZSN ファイルではありません。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>最終更新日時: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Lumetra パッケージ</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>パッケージを保存</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>%1 を書き込めませんでした。
フォルダーのアクセス権と空き容量を確認してください。</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>パッケージの保存を続行しますか?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>次のファイルが見つかりませんでした:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>次のファイルは同じ名前のため、パッケージからは最初のファイルだけが開かれます:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>アーカイブ パッケージ %1 に圧縮中</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>パッケージを開く</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>%1 はパッケージとして読み込めません。</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 にはシーンが含まれていません。</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>ファイルをコンテンツ フォルダーにコピーしますか、それとも 1 つのフォルダーにまとめますか?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>「ファイルをコピー」は、シーンを「シーン」フォルダーに、環境画像を「環境」ライブラリに、その他の画像は背景プレートも含めて「テクスチャ」ライブラリに置きます。</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>1 つのフォルダーにまとめる</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>パッケージ %1 からファイルを展開中</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>%1 を展開できませんでした。
パッケージが破損している可能性があります。
続行を試みます..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1 を %2 にコピーできませんでした!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>%1 を %2 に移動できませんでした。</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>名前を付けて ZSN ファイルを保存</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>ZSN ファイル (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>リビジョンはありません。</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>%1 を元に戻せませんでした。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>ファイルを保存中</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>OBJ ファイルにエクスポート</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>スクリーンショットのファイル名</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>スクリーンショットを保存できませんでした。スクリーンショットの形式を PNG に変更してみてください。</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>スクリーンショットをディスクに書き込めませんでした。
フォルダー %1 の書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>スクリーンショットを %1 に保存しました</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>パッケージを %1 に保存しました</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>元に戻す (インポートは元に戻せません)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>元に戻す (追加した地面は元に戻せません)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>元に戻す - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>%1 の一部の画像が、シーンが指定した場所にありません:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>バックアップは、環境設定の「一般」ページで「バージョンのバックアップ」がオンのときだけ保存されます。各バックアップにはシーンのリビジョン番号が付きます。この番号は、バックアップがオフのときも保存のたびに増えます。</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>カラーテクスチャは金属の下にあるマットな色です。スペキュラーの色が残す分だけ表示され、スペキュラーが 0.9 なら 10 分の 1 です。金属そのものの模様はスペキュラーのスロットに入れてください。</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>ベールはパーツがビューに正対する所で最も薄いため、カラーテクスチャは主にパーツの輪郭に沿って表示されます。</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>編集するマテリアルを選択してください。</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>マテリアルをダブルクリックすると編集できます。</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>ライブラリに保存</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>マテリアル名を保存</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>マテリアル名を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>スペキュラー</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>バンプ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>テクスチャを開く</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>テクスチャ %1 を再読み込みできませんでした</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>異方性</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>誘電体</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>発光</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>宝石</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>ガラス</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>レザー</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液体</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>メタリック塗装</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>塗装</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>プラスチック</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>ソリッド ガラス</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>薄膜</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>ベルベット</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>特殊マテリアル</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>カットアウェイ</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>フラット</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>トゥーン</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>ワイヤーフレーム</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>X 線</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>光源マテリアル</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>点光源 (拡散)</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>点光源 (IES プロファイル)</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>面光源 (拡散)</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Ombrel 塗装</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Grainor プラスチック</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>テクスチャ %1 が見つかりません</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>編集中のマテリアルのパーツをクリックしてください</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>ラベルは配置された面に収まるように縮小されました</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>平面 X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>平面 Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>平面 Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>UV 座標</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>ボックス マップ</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>円筒</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>法線投影</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>ラベルが
読み込まれて
いません</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>ラベルを削除</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>ラベルを階層の上へ移動</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>ラベルを階層の下へ移動</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>ラベルを複製</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>ラベルを読み込む</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>ラベルを更新</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>画像 %1 を再読み込みできませんでした</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>マッピング</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>シフト X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>シフト Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>ラベルのプロパティ</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>屈折率</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>スペキュラー</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>両面</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>ラベルを読み込む</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>まだ配置されていません: このラベルはパーツに配置するまでどこにも表示されません。このマークをクリックするか「位置」を押してから、ビューでパーツをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Lumetra マテリアルの更新</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>マテリアルの更新を検索中</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>%2 個中 %1 個のマテリアルを更新中</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>互換性のないマテリアル ファイルが見つかりました。ライブラリのインポート機能を使ってこれらのファイルを Lumetra %1 用に変換してください。</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動できませんでした</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>次のファイルを %1 に移動できませんでした:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>フォルダーとファイルの書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>マテリアルを複製できませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>フォルダー %1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>次のマテリアル ファイルを書き込めませんでした:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>有効なマテリアル ファイルではありません: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 にはマテリアルの定義が含まれていません。</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>%1 に新しいフォルダーを作成できませんでした。
書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>%1 を書き込み用に開けませんでした</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Lumetra マテリアルのエクスポート</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Lumetra マテリアル パッケージ (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>構成ファイル %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>項目をエクスポート中..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>マテリアル: %1、テクスチャ: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>テクスチャが見つかりません: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>次のファイルはファイル名が同じため、パッケージからはそれぞれ 1 つだけインポートできます:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>パッケージ %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Lumetra マテリアルのインポート</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>すべてのファイル (*.vmq *.mtl);;Lumetra マテリアル パッケージ (*.vmq);;Lumetra 2 マテリアル (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 をインポート中</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>バンドル内に Configuration.xml が見つかりませんでした。中止します!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Lumetra マテリアル バンドルのインポート</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Lumetra マテリアル バンドルをインポート中</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>項目をインポート中..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>無効なバンドルです。中止します!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>ファイル %1 の名前を変更</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1 を %2 にコピーできませんでした!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>次のファイルはパッケージに記載されていますが、取り出せませんでした:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>プロシージャル</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>テクスチャ マップ</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>花崗岩</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>レザー</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>大理石</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>ノイズ (テクスチャ)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>ノイズ (フラクタル)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木目</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>マッピング ツール</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>テクスチャの種類:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>テクスチャを再読み込み</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>新しいテクスチャを読み込む</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>テクスチャを削除</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>反転カラー</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>不透明度モード</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>平面 X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>平面 Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>平面 Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>UV 座標</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>ボックス マップ</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>円筒</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>MatCap</source>
        <translation>MatCap</translation>
    </message>
    <message>
        <source>MatCap + VCol</source>
        <translation>MatCap + VCol</translation>
    </message>
    <message>
        <source>MatCap * Tex</source>
        <translation>MatCap * Tex</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>シフト X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>シフト Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>バンプの高さ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>法線マップ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>カラー調整</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>IES ファイル</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Lumetra マテリアル テンプレート</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>テンプレートを追加 - 自動</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>パーツ</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>テンプレートを追加 - 手動</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>シーンへ</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>選択範囲へ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>ライブラリからマテリアルをドラッグ アンド ドロップして新しいマテリアルを設定します</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>マテリアル テンプレート</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>マテリアル テンプレート %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>ソースの種類:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>テンプレート %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>マテリアル テンプレート %1 を作成できませんでした。
マテリアル テンプレートのフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>マテリアル テンプレート %1 を作成できませんでした。
%2 への書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>マテリアル テンプレートの複製</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>現在のマテリアル テンプレートを複製できませんでした。
マテリアル テンプレートのフォルダーのアクセス権を確認してください。</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>元のマテリアル</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新しいマテリアル</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>選択した項目を削除しますか?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>%1 を削除してもよろしいですか</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>読み取り専用のマテリアル テンプレートは削除できません。</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>%1 のファイルの一部を削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>マテリアル テンプレート名の変更</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>マテリアル テンプレートの名前を %1 から %2 に変更できませんでした。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>マテリアル テンプレートのインポート</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>テンプレートは既に存在します。</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>既存のテンプレートの名前を変更しますか、それとも上書きしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>テンプレート名の変更</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>マテリアル テンプレートの名前を変更してください</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>マテリアル テンプレートのエクスポート</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>エクスポートするマテリアル テンプレートを選択してください。</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>マテリアル テンプレートのエクスポート</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>マテリアル テンプレート パッケージ %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 に有効なマテリアル テンプレートが含まれていません</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>テンプレート ファイルの読み込みエラー: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>環境設定でマテリアル テンプレートの有効なフォルダーを設定してください。</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>マテリアル テンプレート フォルダーに新しいフォルダーを作成できませんでした。
%1 への書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>%1 に書き込めませんでした。
アクセス権を確認してください。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新しいマテリアル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>項目を削除</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>フィート</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>シーン情報</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>有効な名前を入力してください。</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>ファイル %1 は既に存在します。別の名前を使用してください。</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>ファイル %1 の名前を %2 に変更できませんでした。
アクセス権を確認してください。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>パーツ:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>三角形:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>地面にスナップ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>軸:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Shift + 左ドラッグで 15 度刻みに回転</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>%1 以上</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>%1 以下</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>%1 から %2 まで</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>マテリアル:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>モデル セット</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>丸めたエッジ / 試験的</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>最小エッジ角度</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>マテリアルを編集</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>マテリアルをリンク</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>マテリアルのリンクを解除</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>新しいレンダー レイヤーを追加</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>レンダー レイヤーから削除</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>レンダー レイヤー名の変更</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>レンダー レイヤー</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>新しいモデル セットを追加</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>モデル セットから削除</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>モデル セット名の変更</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>ソース ファイル: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>オブジェクトをマテリアルとリンク: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>オブジェクトに有効な名前を指定してください。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>レンダー レイヤーを追加</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>レンダー レイヤー名</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>レンダー レイヤー %1 は既に存在します。別の名前を選択してください。</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>モデル セットを追加</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>モデル セット名</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ombrel カラー調整</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>ニア スペキュラー</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>フロップ</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>設定ダイアログを提供</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>HDR 画像を編集</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>ハイライトを追加</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>プログラム メニューにメニュー項目を追加</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>ライブラリ ウィンドウの [レンダリング] タブの項目のコンテキスト メニューにメニュー項目を追加</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>カメラ操作のプロキシを提供</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>URI からモデルをインポート</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>シーン保存後に処理を実行</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>パッケージ保存後に処理を実行</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>自動読み込み</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>ウィンドウあり</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>シーンに連動</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>汎用プラグイン</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>環境プラグイン</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>データ連携プラグイン</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>カメラ入力デバイス プラグイン</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>指定なし</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>バージョンが一致しません。プラグイン %1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 は Lumetra の次回起動時に有効になります。</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 は Lumetra の次回起動時に無効になります。</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>プラグインをプラグイン ディレクトリにコピーできませんでした! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>プラグイン ディレクトリを作成できませんでした!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>32 ビット プラグイン ディレクトリを作成できませんでした!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>64 ビット プラグイン ディレクトリを作成できませんでした!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>プラグインはインストールされていません。</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>機能:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>未読み込み</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>ビデオを保存</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>レンダラーからフレーム %1 の画像が返されませんでした。</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>残り時間を計算中</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>残り %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>ムービー ファイルを生成中</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>フレームを %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>ムービー エンコーダー %1 を起動できません。</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>ムービー エンコーダーが %1 秒以内に終了しませんでした。</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>ムービー エンコーダーが失敗しました:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>リアルタイム ネットワーク セッション中はプレビューできません。</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>プレビューを作成できません: レンダラーまたはフォルダーがありません。</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>プレビュー フレームをレンダリング中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>ビデオの保存先</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>保存するムービーがありません。</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>ムービーを %1 として保存できません。</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>アニメーションを保存せずにプレビュー ウィンドウを閉じてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>マテリアル球をレンダリング中</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>マテリアル名の変更</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>マテリアル名を保存</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>マテリアル名を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>マテリアルを編集</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>マテリアルをコピー</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>選択したサムネイルをレンダリング</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>すべてのサムネイルをレンダリング</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>マテリアルをリンク</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>マテリアルを使用しているパーツを選択</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>ライブラリに保存</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>シーン ツリー</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>マテリアルの編集</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>環境と背景</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラの設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>圧縮後の単一ファイル サイズ: %1
全ファイルの推定出力サイズ: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>画質のプレビュー</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Lumetra ネットワーク キューへの接続</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Lumetra ネットワーク キューに接続できませんでした。
キューがインストールされ、実行されているか確認してください。</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Lumetra ネットワーク キューに接続中</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Lumetra ネットワーク キューにジョブを送信中</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Lumetra キューへの接続を確認中</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Lumetra ネットワーク キューにジョブを送信できませんでした。
キューがネットワーク マスターに接続されているか確認してください。</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>Lumetra ネットワーク キューに接続できませんでした。
キューがネットワーク マスターに接続されているか確認してください。
また、キューのバージョンが %1 より新しいか確認してください</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Lumetra ネットワーク キューにジョブを送信できませんでした。
キューがインストールされ、実行されているか確認してください。</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>Lumetra ネットワーク キューに接続できませんでした。
キューを起動して再接続します。</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Lumetra ネットワーク キューへの再接続</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Lumetra ネットワーク キューから切断されました</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>30 秒のタイムアウト時間内に完了しませんでした。</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>リアルタイム ネットワーク レンダリング クラスターの管理</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>新規クラスター</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>クラスターを削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>クラスターを保存</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>クラスター:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>クラスター名を入力</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>クラスター名:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>クラスター名のエラー</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>クラスター名が入力されていません</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>使用できない文字が入力されました。次の文字と空白は使用しないでください: %1</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>クラスターは既に存在します。固有の名前を入力してください</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>クラスターを選択</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>クラスターが選択されていません。</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>クリックしてカメラの注視点を選択</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>クリックして被写界深度の焦点を選択</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>クリックしてラベルを配置</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>クリックしてテクスチャを配置</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl + クリックでハイライトを追加、ドラッグで配置</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>クリックしてドラッグすると拡散ハイライトを配置します。(Ctrl + クリックで新規)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>クリックしてヘルパー オブジェクトを選択</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>選択範囲を削除</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>パーツを削除</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>マテリアルを編集</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>マテリアルを選択</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>マテリアルのリンクを解除</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>マテリアルをライブラリに追加</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>マテリアルを使用しているパーツを選択</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>選択したマテリアルを適用</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>マテリアルのコピーを適用</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>パーツを移動</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>モデルを移動</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>選択範囲を移動</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>選択範囲を非表示</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>パーツを非表示</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>シーン ツリーでパーツを表示</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>これだけを表示</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>パーツの非表示を元に戻す</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>すべてのパーツを表示</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>注視</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>オブジェクトの中心を注視</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>オブジェクトを中央に合わせる</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>リンクしてインポート</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>フレームを同期</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>自動負荷分散</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>領域を表示</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>負荷分散</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>リアルタイム ネットワーク診断</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>フレーム番号</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Y 開始</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Y 終了</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS: %1</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>診断を有効にする</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>リアルタイム ネットワーク レンダリング</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>ネットワーク クラスター:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>クラスターを選択</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>クラスターを選択してください</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>シーンを生成中</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>スレーブにジョブを送信中</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>リアルタイム ネットワークを開始できませんでした</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>リアルタイム ネットワーク レンダリング: シーンを読み込み中</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>エラーが発生しました: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>クラスターが返されませんでした。キューでクラスターを構成してください</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n コア)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>リアルタイム ネットワーク レンダリング: スレーブの接続中</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>ポート %1 で待ち受けできません</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>RT セッション実行中</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>セッションを停止</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>リアルタイム ネットワーク セッションが終了しました</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>キューから切断されました</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>ネットワーク キューに接続できません。</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>環境を設定</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>背景プレートを設定</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>LumetraVR プレビュー</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>三角形:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>焦点距離:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>アルファ (透明度) を含める</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>ビデオ出力</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>フレーム出力</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>時間範囲</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>作業領域</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>フレーム範囲</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Quicktime (MPEG4)</source>
        <translation>Quicktime (MPEG4)</translation>
    </message>
    <message>
        <source>Quicktime</source>
        <translation>Quicktime</translation>
    </message>
    <message>
        <source>AVI (MPEG4)</source>
        <translation>AVI (MPEG4)</translation>
    </message>
    <message>
        <source>AVI (uncompressed)</source>
        <translation>AVI (非圧縮)</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Flash Video</translation>
    </message>
</context>
<context>
    <name>LumRenderContext</name>
    <message>
        <source>Lumetra Startup Error</source>
        <translation>Lumetra 起動エラー</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Lumetra を初期化できませんでした。
起動ファイル startup.zsn が見つからないか、読み込めません。
この問題を解決するには Lumetra を再インストールしてください。</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Lumetra を起動できません (既にインストールされていますか?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Lumetra の初期化に失敗しました</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Lumetra の初期化に失敗しました。レンダラーのバージョンに互換性がありません。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra には SSE2 命令セット以上に対応した CPU が必要です。このコンピューターでは Lumetra を実行できません。ご質問は %1 の Orvane までお問い合わせください</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Lumetra API の初期化に失敗しました</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 は壊れていて無効なデータを含んでいます。代わりに空のシーンを読み込みます。</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>サポートされていないバージョンです。このファイルを開くには新しいリリースの Lumetra が必要です。</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Lumetra を初期化できませんでした</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>シーンの出力フォルダー %1 はこのコンピューターにありません。代わりに %2 を使用します。</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>テクスチャ %1 が見つかりません</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>テクスチャ %1 が見つかりません。代わりに同じ名前の %2 を使用します。</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>背景プレート %1 が見つかりません</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>背景プレート %1 が見つかりません。代わりに同じ名前の %2 を使用します。</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>環境画像 %1 が見つかりません</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>環境画像 %1 が見つかりません。代わりに同じ名前の %2 を使用します。</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>ラベル画像 %1 が見つかりません</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>ラベル画像 %1 が見つかりません。代わりに同じ名前の %2 を使用します。</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>バンプマップ %1 が見つかりません</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>バンプマップ %1 が見つかりません。代わりに同じ名前の %2 を使用します。</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>レンダリング</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>レンダリング オプション</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>ネットワーク キューがオフラインになりました</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>最大時間の品質設定はネットワーク レンダリングでは使用できません。
別の品質モードを選択してください。</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>キューを処理(&amp;P)</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>品質設定を変更</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>最大時間の品質設定はネットワーク レンダリングではサポートされていません。
&quot;ネットワークに送信&quot; レンダリング モードを使う前に、[品質] タブで変更してください。</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>バックグラウンドでレンダリング</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>キューに追加</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>ネットワークに送信</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>出力フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 は既に存在します。
上書きしますか?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>ムービーをエンコードするときは、フレームに EXR や TIFF 32 を使用できません!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>ビデオのエンコード、フレームの作成、またはその両方を選択してください!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>LumetraVR の名前を指定してください。</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>LumetraVR の名前 &quot;%1&quot; はファイル名に使用できません。</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>水平角度の差が 360.0 度を超えています。</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>垂直角度の差が 360.0 度を超えています。</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>出力フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>出力フォルダーを &quot;%1&quot; に作成しますか?</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>出力フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>ムービーの出力フォルダーを作成できません: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>ムービーを %1 に保存しました</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>ディレクトリを開く</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>レンダリング結果を %1 に保存しました</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>最初のピクセルの前にレンダリングが停止されたため、画像は保存されませんでした。</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>キューを更新できませんでした。
次の場所への書き込み権限があるか確認してください:
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>キューに追加できませんでした</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>キューに追加しました</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>バックグラウンドでレンダリング中です。ビューは一時停止したままです。Shift+P で再開します。</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>フレームを %1 に保存しました</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>LumetraVR ビューアを %1 に保存しました</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>ネットワークレンダリング結果を %1 に保存しました</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>ネットワークキューの結果の保存先: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>ネットワークジョブ %1 が失敗しました: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>ネットワークジョブ %1 が失敗しました: %2。それまでにレンダリングしたフレームは %3 にあります</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>アルファ (透明度) を含める</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation>画像出力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>印刷サイズ</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 解像度 %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>静止画</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>レンダリング モード</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>キューに追加</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>ネットワークに送信</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>シーンにアニメーションがありません。アニメーション ウィザードまたはシーン ツリーの右クリック メニューでアニメーションを割り当ててください</translation>
    </message>
</context>
<context>
    <name>LumRenderMovieDialog</name>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Encoding video file..</source>
        <translation>ビデオ ファイルをエンコード中..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>アニメーション ビデオ ファイルを作成できませんでした! エンコーダーがクラッシュしました。</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>アニメーション ビデオ ファイルを作成できませんでした! エラー コード %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>ビデオ エンコーダー %1 を起動できませんでした</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>ネットワーク キューを開く</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>ネットワーク キューの場所を設定</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>ネットワーク レンダリング</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>状態: 見つかりません</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>状態: 接続済み</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>状態: インストール済み</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Lumetra ネットワーク キューを検索</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>ファイル名のエラー</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>ネットワーク レンダリング キューのアプリケーションを選択してください。</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>深度パス</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>ジオメトリ法線パス</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>クラウン パス</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>レンダー レイヤー</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>パスは静止画の横と、フレームを残すアニメーションの各フレームの横に書き出されます。&quot;フレーム出力&quot; のないムービーにはパスは書き出されません。</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>フレームごと</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル数</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>レイ バウンス</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>アンチエイリアス</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>グローバル イルミネーション</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>被写界深度</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>コースティクス</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>ピクセル ブラー</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>シャープな影</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>よりシャープなテクスチャ フィルタリング</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>グローバル イルミネーション キャッシュ</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>最大時間</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>最大サンプル数</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>詳細な制御</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>フレームあたりのサンプル数</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>レンダー キュー</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>レンダー キューの処理を停止</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>完了したジョブ: %v / %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>ジョブを追加</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>ネットワークに送信</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>ジョブを削除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>互換性のないモード</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>ジョブ &quot;%1&quot; は最大時間モードのため、ネットワーク レンダリングに送信できません。最大時間モードはローカルでのみレンダリングできます。</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>キューに追加できませんでした</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>キューを更新できませんでした。
次の場所への書き込み権限があるか確認してください:
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>キューの読み込みエラー</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>キュー ファイルを読み込めませんでした。
キューをリセットします。</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>キューのリセット エラー</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>キューをリセットできませんでした。
ファイル %1 を手動で削除してください</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>最終更新日時: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>ジョブを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>選択したジョブを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>ファイルを削除できませんでした。
次の場所への書き込み権限があるか確認してください:
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>キューのジョブ %1 が失敗しました。ジョブはキューに残ります</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>キューの結果の保存先: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>キューの VR の FTP 配置に成功しました</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>キューの VR の FTP 配置に失敗しました</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>キューのジョブ %2 の %1 を起動できません</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>レンダー キューをキャンセル</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>レンダー キューの処理をキャンセルしますか?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>レンダー キューが完了しました。保存された結果: %1 / %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>キューの結果の保存先: %1 (レンダリング領域 %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>レンダー キューが完了しました。保存された結果: %1 / %2。レンダリング領域のみをレンダリング: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>領域レンダリング</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>領域の位置:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>中心が選択されていません：すべてのモデルはビューが見ている点を中心に回転します。</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>回転の制御</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>滑らかさの制御</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>アニメーション フレーム</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>時間範囲:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>作業領域</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>アニメーションをループ</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>水平フレーム数</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>垂直フレーム数</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>レンダリングする画像の数</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>水平角度の刻み</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>垂直角度の刻み</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>結果の FPS</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>角度の制御</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 出力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Alpha channel</source>
        <translation>アルファ チャンネル</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>iBooks ウィジェットを作成</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>iBooks Author で使う iBooks ウィジェットを作成</translation>
    </message>
    <message>
        <source>iPad Retina</source>
        <translation>iPad Retina</translation>
    </message>
    <message>
        <source>iPad &amp; iPad Mini</source>
        <translation>iPad &amp; iPad Mini</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>ブラウザーの幅に合わせて縮小</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>ブラウザーの幅が狭くなりすぎたら、VR を縮小して収めます。</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>サイズ変更ボタンを追加</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>再生ボタンを追加</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>ダブルクリックで全画面表示を許可</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>読み込み画面を表示</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>最大画像サイズ: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>div の名前</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>回転の減衰</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>マウスの感度</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>ズーム イン</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>ズーム インの最大許容率 (%)</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>FTP 配置</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>リモート ルート</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>認証情報</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>匿名ログイン</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>配置前に確認</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>VR のレンダリング後、配置前に確認します。</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>埋め込み用 HTML コードを生成</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>FTP 設定を ZSN ファイルに埋め込む</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>設定を埋め込むと、ZSN ファイルごとに別の設定を持たせることができます。</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>読み込みアイコンを選択</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>画像 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>プレビューの失敗</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>プレビュー画像をレンダリングできませんでした。</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>このオプションを使うにはアニメーションを作成してください。</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>設定の埋め込み</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>FTP 設定はシーン ファイルに保存され、ファイルを開いた人は誰でも読むことができます。
モデルごとに配置設定を分けて持つ簡単な方法です。</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>無効な設定</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>正しいホスト、ユーザー名、パスワードを入力して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 対象: %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>水平角度の開始</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>水平角度の終了</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>垂直角度の開始</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>垂直角度の終了</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>静止画とアニメーションはこのサイズを共有します。VRセットには独自のサイズがあります。</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>リビジョン マネージャー</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>リビジョン一覧</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>リビジョンをプレビュー</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>古いリビジョンを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>選択したバージョンに戻す</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>リビジョン %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>最新のリビジョン</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>戻すリビジョンを選択してください。</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>古いリビジョンをすべて削除して最新のものだけを残しますか?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>光沢度</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>カラー名</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>カラー グループを選択</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>カラー グループを選択してください。</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>カラーに名前を付けてください。</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>カラー グループを選択してください:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>カラー名:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>スケール:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>LumSceneModel</name>
    <message>
        <source>mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra ジオメトリを変換中</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>フリーカメラ</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>パーツを選択</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>パーツ名でフィルター</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>マテリアル名でフィルター</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>すべて折りたたむ</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>カメラを追加</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>ターンテーブルを追加</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>移動を追加</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>回転を追加</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>サブグループを追加</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>アニメーションを貼り付け</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>リンクしたアニメーションを貼り付け</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>マテリアルを編集</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>マテリアルをコピー</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>マテリアルを貼り付け</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>マテリアルをリンク</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>マテリアルのリンクを解除</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>マテリアルの種類を変更</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>すべてのパーツを表示</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>これだけを表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>再表示</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>注視</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>グループに追加</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>アクティブ カメラに設定</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>軌道を追加</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>傾斜を追加</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>ズームを追加</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>カメラ編集を終了</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>カメラを編集</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>アニメーションをコピー</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>アニメーションのリンクを解除</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>ズーム %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>アニメーションをノードに貼り付けできませんでした。</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>マテリアルの種類を選択</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>パーツを削除しますか?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>パーツを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>パーツを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>パーツを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>アニメーションを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>アニメーションを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>カメラを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>カメラを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>選択したノードを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>新しいグループ名を入力</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>ターンテーブル %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>移動 %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>回転 %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>VR オブジェクト %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>VR カメラ %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>軌道 %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>傾斜 %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>LumetraVR オブジェクト</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>LumetraVR カメラ</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>カメラのロックを解除</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>カメラをロック</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>テンプレートを選択範囲に適用</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>マテリアル テンプレートを適用するモデルまたはパーツを選択</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>パーツ</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>マテリアル</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>シーン階層の変更</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>シーン階層を変更しようとしています。
ジオメトリの更新とライブ リンクが機能しなくなります。
続行しますか?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot; の名前は変更できません。</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>レイ バウンス</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>間接バウンス</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>影の品質</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>ブルームの強度</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>ブルームの半径</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>周辺減光の強さ</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>解像度を固定</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>セルフ シャドウ</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>グローバル イルミネーション</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>地面のイルミネーション</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>集光コースティクス</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>調整</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 はステータス %2 で終了しました。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>このコンピューターには Web ページを表示するプログラムが見つかりませんでした。Web ブラウザーで手動でページを開いてください。</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>このコンピューターにはフォルダーを表示するプログラムが見つかりませんでした。</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>このコンピューターにはこの種類のファイルを開くプログラムが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>このコンピューターの Web ブラウザーはページを表示できませんでした。Web ブラウザーで手動でページを開いてください。</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>このコンピューターでフォルダーを表示するプログラムは、フォルダーを表示できませんでした。</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>このコンピューターでこの種類のファイルを開くプログラムは、ファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>初期化中...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>立体視レンダリング</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Lumetra 立体視の設定</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>眼間距離</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>立体視モードを有効にする</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Lumetra を再起動</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>立体視レンダリングを有効にするには Lumetra を再起動してください。</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>色温度</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>テクスチャが
読み込まれて
いません</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>新しいテクスチャを読み込む</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>テクスチャを削除</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>テクスチャを再読み込み</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>カラーとブレンド:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>テクスチャを表示</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>テクスチャ:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>マッピング ツール</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>&quot;%1&quot; は時間ではありません。分.秒.ミリ秒の形で入力してください (例: 01.30.500)。分と秒は 59 までです。</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>ルート タイムライン</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>開始: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>終了: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>長さ: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>タイムラインの設定</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>フレームあたりの最大秒数</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>フレームあたりの最大サンプル数</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>タイムラインの単位</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>プレビューの設定</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>フレーム レートは 1 から 120 の範囲で入力してください。</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>60 を超える FPS が選択されています。
続行してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>フォルダーに追加</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>サブフォルダーを追加</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>縦棒、スラッシュ、円記号は使用できないため、名前は &quot;%1&quot; に変わります。</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>この名前でよろしいですか?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>フォルダーを作成または追加</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>フォルダー名を入力:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>新しいフォルダー名を入力:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>その名前のフォルダーは既に存在します。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>フレーム %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>開始: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>終了: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>早送り</translation>
    </message>
    <message>
        <source>End</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>タイムラインの設定</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>アニメーション ウィザード</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>アニメーション プレビュー</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>アニメーションが適用されていません。
この機能を使うには、アニメーションを作成するか有効にしてください。</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>移動ツール</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>地面にスナップ</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>解像度の変更</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>設定の変更</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>新しい環境</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>新しい背景プレート</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>カメラの変更</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>ノードの削除</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>ノードの削除の取り消し</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>ノードの非表示</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>ノードの表示</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>マテリアルの変更</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>マテリアルの割り当て</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>マテリアルのリンク</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>モデルの移動</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>パーツを移動</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>選択範囲を移動</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>地面にスナップ</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>アニメーションを移動</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>アニメーションを伸縮</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>フォルダー名の変更</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>フォルダーに追加</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>サブフォルダーを追加</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>アニメーションを並べ替え</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>アニメーションを複製</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>アニメーションを反転</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>レンダー レイヤーの変更</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>環境の変形</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>アニメーションの追加</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>アニメーションの貼り付け</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>アニメーションの変更</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>被写界深度</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>シーン ツリーの再構成</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>今すぐ FTP に配置しますか?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>iframe タグ</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>次の iframe HTML タグを使って、VR レンダリングをサイトに埋め込みます。iframe の値を変更して、VR のソースの場所を修正したり、幅と高さを調整したりできます。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>FTP 設定をテスト中</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>VR の FTP 配置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>データ ディレクトリが %1 に見つかりませんでした!

配置を中止します..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>インデックスを作成中..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>インデックス作成後の処理中..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>設定は有効で、正常に動作しています!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>認証されました..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>認証中..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>サーバーに接続中..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>転送を開始中..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>設定が無効です..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

配置を中止します..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>%2 個中 %1 個のファイルを転送済み
%4 中 %3 (%7/秒)
経過 %5、残り %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>転送が %1 で完了しました (合計 %2)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>FTP 設定に改行が含まれています</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>ファイル名 %1 に改行が含まれています</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>iBooks ウィジェットの使い方</translation>
    </message>
    <message>
        <source>The iBooks widget has been created. Find it here:
%1

To use it, open iBooks Author and create a new book. Find your file and drag
it to the book. Another approach is to click menu &quot;Insert&quot; -&gt; &quot;Widget&quot;
-&gt; &quot;HTML&quot;. This creates a widget on the current page. Show the Inspector
(click menu &quot;View&quot; -&gt; &quot;Show Inspector&quot;), select &quot;Widget inspector&quot; and
choose the widget.

Viewing on an iPad can be done by clicking the &quot;Preview&quot; button while an
iPad is connected to the computer. Another way is to export the iBook to a
file and transfer it using iTunes.</source>
        <translation>iBooks ウィジェットを作成しました。場所は次のとおりです:
%1

使うには、iBooks Author を開いて新しいブックを作成します。ファイルを見つけて
ブックにドラッグします。または、メニューの &quot;挿入&quot; -&gt; &quot;ウィジェット&quot;
-&gt; &quot;HTML&quot; をクリックします。現在のページにウィジェットが作成されます。
インスペクターを表示し (メニューの &quot;表示&quot; -&gt; &quot;インスペクターを表示&quot;)、
&quot;ウィジェット インスペクター&quot; を選んでウィジェットを選択します。

iPad での表示は、iPad をコンピューターに接続した状態で
&quot;プレビュー&quot; ボタンをクリックします。または、iBook をファイルに
書き出して iTunes で転送します。</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>次回からこのメッセージを表示しない</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>すべてのモデルが環境の垂直軸を中心に回転します。</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>すべてのモデルが共通の中心を軸に一緒に回転します。</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>すべてのモデルが下で選んだパーツを軸に一緒に回転します。</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>レンダリング オプション</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>LumetraVR の中心に使うオブジェクトを選択してください。</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>LumetraVR ウィザード</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>今すぐレンダリング</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>名前を指定してください。</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>アニメーションをループ</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>作業領域</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>時間範囲:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>結果の FPS:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>LumetraVR アニメーション</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>距離 (ドリー)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>方位角 (軌道)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>傾斜 (仰角)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>2 分割</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>3 分割</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>4 分割</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>LumetraVR の初期ビューを選択</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>角度の制御</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>滑らかさの制御</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>水平フレーム数</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>垂直フレーム数</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>レンダリングする画像の数</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>水平角度の刻み</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>垂直角度の刻み</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>LumetraVR の滑らかさを設定</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>カメラの傾斜角が、選択した垂直角度の範囲に含まれていません。</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>傾斜角は %1 ですが、垂直角度の範囲は %2 から %3 です。
続行しますか?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>カメラの方位角が、選択した水平角度の範囲に含まれていません。</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>方位角は %1 ですが、水平角度の範囲は %2 から %3 です。
続行しますか?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>LumetraVR の回転の中心を選択</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>「今すぐレンダリング」は、このプログラムのレンダリング ウィンドウでセットをレンダリングします。バックグラウンドやキューでレンダリングするには「レンダリング オプション」を使用してください。</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>その後、ビューはセットをレンダリングした位置のままになるため、そのとき保存したシーンは同じセットをレンダリングします。「キャンセル」を押すと、元のビューに戻ります。</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 出力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>読み込みアイコン</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>最大画像サイズ: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>LumetraVR 出力を設定</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>選択なし</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>読み込みアイコンを選択</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>画像 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>ターンテーブル</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>半球面</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>タンブル</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>どの種類の LumetraVR を作成しますか?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>LumetraVR のモードを選択</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>このオプションを使うにはアニメーションを作成してください。</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Lumetra %1 へようこそ&lt;/h3&gt;&lt;p&gt;まず、ツールバーの &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; をクリックしてモデルをインポートしましょう。&lt;/p&gt;&lt;p&gt;または、[ファイル] -&gt; [開く] からプロジェクト (.zsn) を開きます&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>今後このダイアログを表示しない</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>%1 カメラを編集中</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>メタルの光沢度</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>クリア コートの光沢度</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>パーツを結合中</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>ジオメトリを準備中</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra ジオメトリを変換中</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>ジオメトリを処理中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>%1 に新しいフォルダーを作成できませんでした。
書き込み権限を確認してください。</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>マテリアル テンプレート</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>マテリアル テンプレート %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>アニメーションの出力フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>FFMPEG の実行ファイル %1 が見つかりませんでした</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>%1 に処理するフレームが見つかりませんでした</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>%1 を %2 にコピーできませんでした! エラー コード %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>既定の読み込みアイコン</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>VR の名前 &quot;%1&quot; は無効です。</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>出力フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 は既に存在します。
上書きしますか?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>VR 出力を %1 に書き込めませんでした。フレームは %2 に残してあります。</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>ファイル転送ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>ホスト %1 への接続が拒否されました</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>iBooks ウィジェットの置き換え</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>iBooks ウィジェットを置き換えますか?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>ファイルをコピー中..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>VR を作成中..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>ジオメトリを確認中</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>LumetraVR セットは最初の画像の前に停止されました。画像は残っていません。</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>LumetraVR セットは停止され、ビューアーは作成されませんでした。これまでにレンダリングされた画像（%2 枚中 %1 枚）は %3 にあります。</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>ネットワークで使用できるスレーブがなくなったため、終了します。</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>すべてのスレーブがシーンの読み込みに失敗しました</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>ファイルが存在します。展開先を新しく選択してください。</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>パッケージ %1 を拒否しました。%2 MB が %3 MB に展開されることになりますが、そのようなサイズを示すのは破損したパッケージか悪意のあるパッケージだけです。</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>パッケージ %1 を拒否しました。展開すると %2 MB になりますが、%3 の空き容量は %4 MB しかありません。</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Lumetra %1 インポート エラー</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>不明なファイル形式</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>新しいスレッドを開始できません</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>%1 からデータを読み込めません</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>ファイル %1 の ZSN バージョンはサポートされていません。新しいバージョンの Lumetra が必要です。</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 は有効な ZSN ファイルではありません</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>不明なエラー?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Alias がインストールされていて、Alias のバイナリのパスが環境変数 PATH に含まれていることを確認してください。</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Lumetra を再インストールするか、%1 までお問い合わせください。</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>インポーターを起動できません (%1) (エラー コード %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Maya 2011、2012、2013 のいずれもインストールされていません。
Maya をインストールしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>このファイルのインポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>インポーターを起動できませんでした</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>ジオメトリのインポートに失敗しました</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>Rhino で保存する前に [表示]/[シェーディング] を選択してください。</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>モデリング システムからポリゴン データをエクスポートする必要がある場合があります。</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 には 3D ジオメトリが含まれていません。
%2
その他のヘルプについては %3 までお問い合わせください</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>%1 の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>%1 ファイルはインポートできません: Lumetra にはこの形式のインポーターがありません。</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>ファイルが破損しています: 読み込み中にインポーターが停止しました。</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>ファイルが破損している可能性があります: %n 分経ってもインポーターが読み込みを続けていたため、終了しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>%n 秒以内にライブ リンクのクライアントが接続しませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>ファイルの読み込み中にエラーがあり、一部が欠けている可能性があります。</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>%1 の一部の画像が、ファイルが指定した場所にありません:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>ライブ リンクはオンですが、接続を待ち受けていません: ポート %1 は別のプログラムが使用しています。[編集] &gt; [環境設定] &gt; [詳細] で別のポートを選び、ライブ リンクをいったんオフにしてから再びオンにしてください。</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>ライブ リンクはオンですが、接続を待ち受けていません: ポート %1 はシステムだけが開けます。[編集] &gt; [環境設定] &gt; [詳細] で 1023 より大きいポートを選び、ライブ リンクをいったんオフにしてから再びオンにしてください。</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>ライブ リンクはオンですが、接続を待ち受けていません: ポート %1 を開けませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>ライブ リンクのクライアントが自身を識別しませんでした</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>ライブ リンクのシーンに %1 階層より深く入れ子になったグループがあります</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>リンク要求のバージョンが正しくありません</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>レンダリング中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n コア</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>今すぐレンダリングを停止しますか?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>保存して停止</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
</TS>
