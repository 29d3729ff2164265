<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>阿貝數</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>阿貝數（色散）</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>環境光</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>套用至幾何體背面</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>套用至幾何體正面</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>軸向雜訊</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>背向散射</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>背面底色</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>背面線框顏色</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基底</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>底色</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>基底透射</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>基底透射顏色</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>凹凸高度</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>凹凸比例</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>凹凸度</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>透明漆層折射率</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>透明漆層粗糙度</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>裁切地面以下的幾何體</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>顏色 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>顏色 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>顏色密度</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>顏色雜訊</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>輪廓線顏色</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>輪廓線角度</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>輪廓線寬度</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>輪廓線品質</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>輪廓線寬度以像素為單位</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>正在轉換 Lumetra 幾何體</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>漫射</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>漫射透射</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>色散取樣數</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>邊緣度</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>環境陰影</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>衰減</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>菲涅耳</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>全域照明</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>光澤</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>光澤取樣數</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>間接光倍率</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>內部邊緣輪廓線</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>內部剔除</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>外部折射率</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>層級</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>流明</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>材質輪廓線</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>金屬顏色</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>金屬覆蓋率</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>金屬碎片大小</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>金屬碎片大小</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>金屬碎片可見度</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>金屬碎片可見度</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>金屬粗糙度</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>金屬取樣數</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>調變</translation>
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
        <translation>法線貼圖</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>法線貼圖角度</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>法線貼圖高度</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>法線貼圖位移 U</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>法線貼圖位移 V</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>法線貼圖拼貼 U</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>法線貼圖拼貼 V</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>法線貼圖環繞模式 U</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>法線貼圖環繞模式 V</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>不透明度模式</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>外框輪廓線</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>反射率</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>外部折射率</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>年輪寬度</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>年輪雜訊</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>粗糙度</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>透射粗糙度</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>粗糙度 X</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>粗糙度 X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>粗糙度 Y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>粗糙度 Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣數</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>陰影調變</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>陰影倍率</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>陰影顏色</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>絲光</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>高光角度</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>高光顏色</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>高光位移 U</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>高光位移 V</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>高光拼貼 U</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>高光拼貼 V</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>高光透射</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>高光環繞模式 U</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>高光環繞模式 V</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>高光度</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>高光貼圖</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>次表面顏色</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>表面顏色</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>紋理角度</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>紋理顏色</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>紋理調變</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>紋理位移 U</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>紋理位移 V</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>紋理拼貼 U</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>紋理拼貼 V</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>紋理環繞模式 U</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>紋理環繞模式 V</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>物件座標轉為 UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>半透明度</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>透射</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>外部透射</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>使用色彩貼圖 Alpha</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>使用漫射貼圖 Alpha</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>紋脈粗細</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>紋脈雜訊</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>紋脈雜訊比例</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>在焦散中可見（實驗性）</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>攝影機可見</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>肉眼可見</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>在反射中可見</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>在反射中可見</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>在陰影中可見</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>線框顏色</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>無法啟動 Lumetra 4（是否已安裝？）
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Lumetra 4 初始化失敗</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Lumetra 4 初始化失敗。zevrender 版本不相容。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>無法開啟檔案「%1」
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 需要支援 SSE2 或更新指令集的 CPU。您無法在這部電腦上執行 Lumetra 4。如有任何問題，請透過 %1 聯絡 Orvane</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Lumetra 4 API 初始化失敗
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>無法初始化 Lumetra 4
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>讀取輸入檔案「%1」失敗。請聯絡 %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>無法將 VR 輸出寫入 %1。影格保留在 %2。</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>無法建立輸出資料夾 %1。未渲染任何內容。</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 已由先前的算圖產生：本次執行改為寫入 %2。</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 已由先前的算圖產生，且工作的名稱無法給出可改寫的空閒名稱。未算圖任何內容。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>必須選擇編碼影片、建立影格或兩者皆選！%1 的動畫既未勾選「影片輸出」，也未勾選「影格輸出」。未算圖任何內容。</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>已在旁邊儲存通道：%1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>算圖已儲存至 %1（算圖區域 %2）</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>已將影格儲存到 %1（算圖區域 %2）</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>影片已儲存至 %1（算圖區域 %2）</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>連線錯誤：%1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>連線錯誤：%1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>本機伺服器 %1 屬於其他使用者：不會向其傳送任何內容。</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>免責聲明</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>為您的產品打光</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>編輯顏色</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>新增顏色</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>顏色名稱</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>請指定顏色名稱</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>顏色名稱已存在。
請指定其他名稱。</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>顏色名稱：</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>加入群組</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>群組名稱：</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>快速即時更新</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>圖形效果</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>材質使用光澤度取代粗糙度。</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>連結重複零件的材質</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>遵循動畫順序</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>自動偵測 Proxy</translation>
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
        <translation>啟用 Proxy 驗證</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>要顯示的資訊等級（含以上）。</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>發生嚴重錯誤時顯示記錄視窗</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>即時連結</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>即時連結網路連接埠</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>歷史緩衝區 %1 筆</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>選取要製作動畫的攝影機</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>自由攝影機無法製作動畫：請選擇一部已儲存的攝影機，或以「新增攝影機」新增一部，它從視圖目前的位置開始。</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>選取要套用動畫的模型</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>每個動畫移動一個模型、群組或零件；轉盤動畫會將一個模型連同其所有零件一起旋轉。每多一個模型，請再新增一個動畫。</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>選取要編輯的動畫節點</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>平移 X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>平移 Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>平移 Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>原始本機</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>軸向：</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>旋轉中心：</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>軸：</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>樞紐點</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>挑選</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>輔助物件：</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原點</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>動態樞紐點</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>動作緩動</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>自身</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>結束時間必須晚於開始時間 %1。</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>選擇要加入專案的動畫類型</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>攝影機動畫：</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>模型/零件動畫：</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>轉盤</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>轉盤 %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>平移 %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>旋轉 %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>環繞</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>環繞 %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>縮放 %1</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>動畫類型</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>動畫精靈</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>無法將動畫「%1」加入「%2」。</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>選取要製作動畫的模型</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>選取要製作動畫的攝影機</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>動畫屬性</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>超出範圍</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>數值超出範圍。有效範圍為 %1-%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>選取「注視」點</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>選取「焦點」</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>保持在地面以上</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>新增視角集</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>移除視角集</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>編輯模式</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後</translation>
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
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>位置與方向</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>視角方向</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>距離（推軌）</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>方位角（環繞）</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>仰角（高度）</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>扭轉</translation>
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
        <translation>向上</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絕對</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>鏡頭設定</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>焦距（35 mm 等效）</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>視野（縮放）</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>景深</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>對焦距離</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>二等分</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>三等分</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>四等分</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解除鎖定</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>離開編輯模式</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>（未儲存）</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>移除攝影機</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>視角集</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>新增攝影機 %1 失敗</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>攝影機已存在</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>攝影機 %1 已存在。</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>攝影機名稱</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>攝影機名稱不可為空白。</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>設為使用中</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>請為物件指定有效的名稱。</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>攝影機已存在</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>攝影機 %1 已存在。</translation>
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
        <translation>無法啟用立體算圖。
請在顯示卡上啟用 OpenGL 四重緩衝。</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>請選取資料夾</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>沒有 %1 的寫入權限。請變更權限或選擇其他資料夾。</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>挑選顏色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選取顏色</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>將顏色儲存至資料庫</translation>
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
        <translation>灰階</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>色溫（K）</translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>無法在唯讀群組中新增群組。</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>新增顏色群組</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>群組 %1 已存在。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>移除群組</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>確定要移除 %1 嗎？</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>重新命名群組：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>匯入顏色</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>分隔符號</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗號</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>分號</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>色彩格式</translation>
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
        <translation>格式設定</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>無法開啟 %1 以匯入。</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>匯入檔案 %1 是空的。</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>無效的 Lumetra 色彩資料庫類型。</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>無效的 Lumetra 色彩資料庫版本。</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>資料庫中的顏色會在影像中進行 Gamma 校正。</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>搜尋： </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>在選取的群組中尋找感知上最接近的顏色</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>群組 %1 為唯讀。</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>請選取顏色群組。</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>請輸入顏色名稱</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>請指定有效的名稱。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>重新命名顏色：</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>顏色名稱</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>顏色名稱已存在。
請指定其他名稱。</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>移除顏色</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>要刪除選取的顏色嗎？</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>匯入色彩資料庫</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>請選取要匯入的群組。</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>無法將色彩資料庫匯入唯讀群組：%1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>所有格式 (*.vcq *.csv);;Lumetra 色彩資料庫 (*.vcq);;逗號分隔檔 (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>匯出色彩資料庫</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>此類型的色彩資料庫無法匯出。</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>請從清單中選取要匯出的顏色。</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Lumetra 色彩資料庫 (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>無法將選取的顏色匯出至檔案：%1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>編輯顏色</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>新增顏色</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>無法載入色彩管理描述檔：%1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>已成功載入 ICC 描述檔：%1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>已成功建立 RGB 位元組感知意圖的色彩描述檔轉換。</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>無法建立 RGB 位元組感知意圖的色彩描述檔轉換。</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>已成功建立 RGB 浮點感知意圖的色彩描述檔轉換。</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>無法建立 RGB 浮點感知意圖的色彩描述檔轉換。</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>注意：僅接受 RGB 色彩描述檔。</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>對顏色對話框的選取進行 Gamma 校正</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>對色彩資料庫進行 Gamma 校正</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>啟用色彩管理</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>ICC 描述檔</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>設定資料夾</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>編輯資料夾</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>找不到資料夾。</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>確定要移除資料夾嗎？</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>預設資料夾</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>請選取一個資料夾作為預設資料夾。</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>只能有一個預設資料夾。</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Lumetra 免責聲明</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>螢幕上顯示的色彩可能與其色彩系統的印刷標準不符。如需準確的色彩，請參閱這些標準。</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>顯示器只能近似呈現註冊的色樣。軟體與硬體皆不對其差異負責。</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Grainor 紋理圖樣依「現狀」提供，不對效能、適售性或特定用途之適用性作任何保證。使用這些圖樣的一切風險由使用者自行承擔，其提供者對由此產生的任何損失或損害概不負責。</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>滑桿的範圍以最後輸入的值為中心，從零延伸到該值的兩倍。</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>凹凸</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增貼標</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>紋理貼圖類型</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>線性</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>緩入</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>緩出</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>緩入/緩出</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>預設資料夾</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>編輯資料夾</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>資料夾名稱不可為空白</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>選取樞紐</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>請從樹狀結構中選取元素</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部摺疊</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>載入攝影棚光源編輯器時發生錯誤</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>載入攝影棚光源編輯器時發生錯誤，請重新安裝</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>載入 HDR 編輯器時發生錯誤</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>載入 HDR 編輯器時發生錯誤。請重新啟動 Lumetra，看看問題是否解決。若問題持續發生，請聯絡 Orvane。</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>地面陰影</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>地面反射</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>平整地面</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>調整亮度</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>地面格線</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>地面大小</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>照明環境</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>背景板影像</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>載入環境</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>重新載入環境</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>載入背景板</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>清除背景板</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>重新載入背景板</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>編輯或建立新環境</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>環境：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>旋轉：</translation>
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
        <translation>陰影顏色</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>開啟環境</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>開啟背景板</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>背景板</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>編輯 HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>重新命名檔案</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>正在匯入第 %1 個檔案，共 %2 個
%3 至 %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>無法覆寫 %1。
請檢查權限。</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>共用資料夾</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>為所有資料夾指定位置</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>自訂每個資料夾</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>資源</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>背景板</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>算圖成品</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>材質範本</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>按一下資料夾按鈕，即可新增共用資料夾或變更特定資源的資料夾位置。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>資料夾變更</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>資料夾偏好設定的變更須在重新啟動 Lumetra 後才會生效。</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>要立即重新啟動嗎？</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>建立新資料夾失敗：%1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>算圖縮圖</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>算圖高品質縮圖</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>新增資料夾至 %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>無法將資料夾
%1
新增至
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>重新命名資料夾</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>無法將 %1 重新命名為 %2。</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>無法將資料夾重新命名為 %1。
請選擇其他名稱</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>要從磁碟移除資料夾 %1 嗎？</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>無法移除資料夾 %1。
請檢查權限。</translation>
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
        <translation>永不</translation>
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
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>依背景板調整長寬比</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>每次擷圖時詢問儲存位置</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>每次擷圖時一併儲存攝影機</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>啟用序列儲存以備份版本。每次儲存都會建立新的修訂版本。</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>使用的核心數</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>即時算圖暫停時間：</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>擷圖</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>材質環境影像</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>備份版本</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>備份歷史深度</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>所有核心</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>環境影像</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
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
        <translation>飽和度</translation>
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
        <translation>Lumetra 快速鍵</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>翻滾</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>左鍵拖曳</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>中鍵拖曳</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>推軌</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>捲動滑鼠滾輪</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>焦距縮放</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + 滑鼠滾輪</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + 右鍵拖曳</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>挑選樞紐點</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>滑鼠滾輪</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>下一個攝影機</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>亮度大幅調整</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>上/下方向鍵</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>亮度微調</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>左/右方向鍵</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>旋轉環境</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>重設環境位置</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>背景模式：環境</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>背景模式：顏色</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>背景模式：背景板影像</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>平整地面</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>顯示光源</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>專案另存新檔</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>匯入模型</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>開啟環境</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>開啟背景板</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>擷圖</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>算圖</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>切換專案選單</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>空白鍵</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>切換資料庫</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>切換工具列</translation>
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
        <translation>切換快速鍵清單</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>切換抬頭顯示</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>切換全螢幕</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>切換簡報模式</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>顯示下一個模型集</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>框選</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>編輯材質</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>按兩下左鍵</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>選取材質</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>套用選取的材質</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>套用材質複本</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>即時</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>效能模式</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>切換暫停</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>切換自身陰影</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>切換全域照明</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>切換播放</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>切換時間軸</translation>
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
        <translation>舊</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>對所有項目執行此動作</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>比較這兩個項目</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>沒有可用的預覽..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>大小：%1 位元組</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>尺寸：%1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>檔案：%1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>無法將下列檔案移動至 %1：
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>請檢查資料夾與檔案的寫入權限。</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>匯出至資料夾</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>已將下列檔案複製到資料夾 %1：
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>選取要匯入的檔案</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>根資料夾</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>未指定根資料夾？</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在讀取 %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>正在重新載入第 %1 張影像，共 %2 張</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>無法儲存影像快取檔案：%1。重新啟動 Lumetra 後，資料庫重新載入速度會變慢。</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>大小：%1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Lumetra 匯入</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>檔案：%1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>開啟檔案
關閉目前場景，並以原始儲存狀態開啟 zsn。</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>匯入檔案
將 zsn 匯入目前場景。可使用下方設定自訂匯入。</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Lumetra ZSN 匯入</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>加入場景</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>新幾何體</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>更新幾何體</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>幾何體置中</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>貼齊地面</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>保留原狀</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>與上次匯入相同比例</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>公尺</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Up Orientation</source>
        <translation>向上方向</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>調整攝影機以注視幾何體</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>調整環境以配合幾何體</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>匯入攝影機</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>環境與攝影機</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>保留材質</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>保留個別零件</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>著色器</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>依圖層分隔材質</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>使用材質範本</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>群組依據</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>計算法線</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何體</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>細分曲面品質</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>精確細分曲面</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>隱藏設定(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>顯示設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>幾何體單位：</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>向上軸：%1（顯示設定，向上方向）</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>正在匯入</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>取消匯入</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>取消匯入</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>確定要取消匯入嗎？</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>繼續匯入</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>最亮</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>較亮</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>較暗</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>最暗</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>物件醒目提示</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>在較慢的系統上停用此功能</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>使用 CPU 繪製選取輪廓</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>若物件醒目提示在您的 GPU 上不穩定，請啟用此選項。</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Lumetra 2 風格的材質貼上/連結</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>將攝影機移動納入復原堆疊</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>反轉攝影機距離捲動方向</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>在即時檢視中啟用子選單</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>在材質編輯分頁中顯示專案材質檢視</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>實驗性功能</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>限制於主要軸向</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>反轉軸向</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>3Dconnexion 設定</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>3D 滑鼠靈敏度</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>背景亮度</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>語言變更</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>請重新啟動 Lumetra 以變更語言。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>偏好設定的變更須在重新啟動 Lumetra 後才會生效。</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>要立即重新啟動嗎？</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>搜尋： </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>正在更新資料庫</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>資料夾 %1 為唯讀。
請選擇其他可寫入的資料夾。</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>請從圖示清單中選取一個或多個要匯出的項目。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>無法刪除檔案。</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>無法刪除檔案。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>請檢查刪除檔案的權限。</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>重新命名材質</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>重新命名影像</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>輸入新名稱：</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>材質已存在。
請選擇其他名稱</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>無法將 %1 重新命名為 %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>排序 A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>排序 Z-A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>算圖縮圖</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>算圖高品質縮圖</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>重新載入縮圖</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>使用環境</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>在檢視器中開啟</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>背景板</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>算圖成品</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Lumetra 資料庫</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>瓦特</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>流明</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>致命</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Lumetra 記錄視窗</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>記錄項目會依重要性著色：
警告訊息為黃色，嚴重訊息為紅色，
致命訊息為黑色。</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>發生嚴重錯誤時顯示此視窗</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>儲存至檔案</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>將記錄儲存至檔案</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>無法將記錄寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>顯示文字</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>隱藏文字</translation>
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
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>算圖(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新增(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>版本管理員...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>匯出為 OBJ(&amp;E)...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>開啟場景包...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>儲存場景包...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>加入地面</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>清除幾何體</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>設定模型單位</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>儲存擷圖</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>暫停即時算圖</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>效能模式</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>模型集</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>下一個模型集</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>顯示所有模型集</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>記錄...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>顯示座標圖例</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>抬頭顯示</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>選取輪廓</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>顯示光源</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>全螢幕顯示</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>簡報模式</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>顯示工具列</translation>
    </message>
    <message>
        <source>Enable Docking</source>
        <translation>啟用停駐</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>停駐視窗</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>快速鍵一覽...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>檢查更新...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手冊</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>線上手冊</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>快速入門指南</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>學習</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>教學</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>網路研討會</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>小技巧</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>免責聲明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>即時連結</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>立體設定</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>擷圖</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>公尺</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英呎</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>確定要清除幾何體嗎？</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>模型單位</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>警告：此功能可調整模型的單位，但不會縮放模型。</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>開啟環境</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>開啟背景板</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>顯示法線</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>所有格式</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>擷圖資料夾</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>背景板資料夾</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>紋理資料夾</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>環境資料夾</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>場景資料夾</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>材質資料夾</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>動畫資料夾</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>顏色資料夾</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>材質範本資料夾</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>無效的資料夾</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 無效。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>選取%1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Lumetra 錯誤</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra 未正確設定。
請重新安裝。</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>匯入檔案</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>要儲存目前場景的變更嗎？</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>已啟用網路即時算圖</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>要儲存變更嗎？</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>即時網路</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>算圖</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>材質範本</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>即時設定</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>結束 Lumetra？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>確定要結束 Lumetra 嗎？</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>無法讀取 %1 的資料</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>版本不受支援。需要較新版本的 Lumetra 才能開啟 %1</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 不是有效的 ZSN 檔案。</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>開啟 %1 時發生未知錯誤</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>版本不受支援。需要較新版本的 Lumetra 才能開啟此檔案。</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>這不是有效的 ZSN 檔案。</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>上次修改：%1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Lumetra 場景包</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>儲存場景包</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>無法寫入 %1。
請檢查資料夾的權限與可用空間。</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>要繼續儲存場景包嗎？</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>找不到下列檔案：</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>這些檔案名稱相同，從場景包開啟時只會使用第一個：</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>正在壓縮為封存場景包 %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>開啟場景包</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>無法將 %1 讀取為場景包。</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 不含任何場景。</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>要將檔案複製到內容資料夾，還是保留在單一資料夾中？</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>「複製檔案」會將場景放入「場景」資料夾，將環境影像放入「環境」庫，將其他所有圖片（包括背景板）放入「紋理」庫。</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>複製檔案</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>將檔案保留在單一資料夾</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>正在從場景包 %1 解壓縮檔案</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>解壓縮 %1 失敗。
場景包可能已損毀。
正在嘗試繼續..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>無法將 %1 複製到 %2！</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>無法將 %1 移動到 %2。</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>ZSN 檔案另存為</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>ZSN 檔案 (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>修訂版本</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>沒有可用的修訂版本。</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>無法還原 %1。檔案未變更。</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在儲存檔案</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>匯出為 OBJ 檔案</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>擷圖檔名</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>無法儲存擷圖。請嘗試將擷圖格式變更為 PNG。</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>無法將擷圖寫入磁碟。
請檢查資料夾 %1 的寫入權限。</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>擷圖已儲存至 %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>場景包已儲存至 %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>復原（匯入無法復原）</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>復原（加入的地面無法復原）</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>復原 - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>%1 的部分圖片不在場景指定的位置:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>只有在偏好設定的「一般」頁中勾選「備份版本」時才會保留備份。每個備份以場景的修訂號編號，每次儲存都會使修訂號加一，備份關閉時也是如此。</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>顏色紋理是金屬下方的霧面顏色：它只在高光顏色留出的餘地內顯示，高光為 0.9 時只有十分之一。要在金屬本身上顯示圖案，請放入高光槽。</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>面紗在零件正對視圖的地方最薄，因此顏色紋理主要沿零件的輪廓顯示。</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>請選取要編輯的材質。</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>按兩下材質即可編輯它。</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>儲存至資料庫</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>貼標</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>儲存材質名稱</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>無法儲存材質名稱：%1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>凹凸</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>開啟紋理</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>重新載入紋理 %1 失敗</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>異向性</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>介電質</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>漫射</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>自發光</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>寶石</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>皮革</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液體</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>金屬漆</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金屬</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>烤漆</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>塑膠</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>實心玻璃</translation>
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
        <translation>絨布</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>特殊材質</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>剖切</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>卡通</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>線框</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>X 光</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>光源材質</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>點光源漫射</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>點光源 IES 描述檔</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>區域光源漫射</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Ombrel 烤漆</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Grainor 塑膠</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>找不到紋理 %1</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>請按一下使用正在編輯之材質的零件</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>標籤已縮小，以符合其所在的面</translation>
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
        <translation>方塊貼圖</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>法線投影</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>貼標</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>尚未
載入
貼標</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>新增貼標</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>刪除貼標</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>將貼標在階層中上移</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>將貼標在階層中下移</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>新增貼標</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>再製貼標</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>載入貼標</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>重新整理貼標</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>重新載入影像 %1 失敗</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>位移 X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>位移 Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>貼標屬性</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>折射率</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>雙面</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>載入貼標</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>載入 %1 失敗</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>尚未放置：此貼標在放置到零件上之前不會顯示。請按一下此標記或按「位置」，然後在檢視中按一下該零件。</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Lumetra 材質重新整理</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>正在掃描材質更新</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>正在更新第 %1 個材質，共 %2 個</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>發現不相容的材質檔案，請使用資料庫的匯入選項將這些檔案轉換為 Lumetra %1 格式。</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>以後不再顯示此訊息</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>無法將下列檔案移動至 %1：
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>請檢查資料夾與檔案的寫入權限。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>再製材質失敗。</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>資料夾 %1 為唯讀。</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>無法寫入下列材質檔案：
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>讀取檔案失敗：%1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>這不是有效的材質檔案：
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 不含任何材質定義。</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>無法在 %1 中建立新資料夾。
請檢查寫入權限。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>無法開啟 %1 以寫入</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>匯出 Lumetra 材質</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Lumetra 材質包 (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>無法建立設定檔 %1</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>正在匯出項目..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>材質：%1，紋理：%2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>找不到紋理：%1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>這些檔案名稱相同，每組只能從材質包匯入其中一個：
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>無法寫入材質包 %1。</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>匯入 Lumetra 材質</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>所有檔案 (*.vmq *.mtl);;Lumetra 材質包 (*.vmq);;Lumetra 2 材質 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在匯入 %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>在套件中找不到 Configuration.xml。正在中止！</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>匯入 Lumetra 材質套件</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>正在匯入 Lumetra 材質套件</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>正在匯入項目..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>無效的套件。正在中止！</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>重新命名檔案 %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>無法將 %1 複製到 %2！</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>這些檔案已列在材質包中，但無法從中取出：
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>程序紋理</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>紋理貼圖</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>花崗岩</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>皮革</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>大理石</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>雜訊（紋理）</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>雜訊（碎形）</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木紋</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>映射工具</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>紋理類型：</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>重新載入紋理</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>載入新紋理</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>刪除紋理</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>反轉顏色</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>不透明度模式</translation>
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
        <translation>方塊貼圖</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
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
        <translation>類型：</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>位移 X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>位移 Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>凹凸高度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>法線貼圖</translation>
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
        <translation>顏色微調器</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>尋找檔案</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>IES 檔案</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Lumetra 材質範本</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>新增範本 - 自動</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>零件</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>新增範本 - 手動</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>再製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>套用至場景</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>套用至選取範圍</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>新增項目</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>刪除項目</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>從資料庫拖放材質以設定新材質</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>材質範本</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>無法儲存材質範本 %1。</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>來源類型：</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>範本 %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>建立 %1 材質範本失敗。
請設定材質範本資料夾。</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>建立 %1 材質範本失敗。
請檢查 %2 的寫入權限。</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>再製材質範本</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>再製目前的材質範本失敗。
請檢查材質範本資料夾的權限。</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>原始材質</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新材質</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>要刪除選取的項目嗎？</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>再製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>確定要刪除 %1 嗎</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>無法刪除唯讀的材質範本。</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>無法移除 %1 的所有檔案。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>重新命名材質範本</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>無法將材質範本從 %1 重新命名為 %2。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>匯入材質範本</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>範本已存在。</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>要重新命名還是覆寫現有範本？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>重新命名範本</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>請重新命名材質範本</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>匯出材質範本</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>請選擇要匯出的材質範本。</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>匯出材質範本</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>寫入材質範本包 %1 失敗。</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 中沒有有效的材質範本</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>載入範本檔案時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>請在偏好設定中為材質範本設定有效的資料夾。</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>無法在材質範本資料夾中建立新資料夾。
請檢查 %1 的寫入權限。</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>寫入 %1 失敗。
請檢查權限。</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新材質</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>新增項目</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>刪除項目</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>公尺</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英呎</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>場景資訊</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>請輸入有效的名稱。</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>檔案 %1 已存在。請使用其他名稱。</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>無法將檔案 %1 重新命名為 %2。
請檢查權限。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>單位：</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>零件：</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>三角形：</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>貼齊地面</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本機</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>軸：</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Shift+左鍵拖曳可每次旋轉 15 度</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>最多 %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>從 %1 到 %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>材質：</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>模型集</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>圓角邊緣 / 實驗性</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>最小邊緣角度</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>編輯材質</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>連結材質</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>取消連結材質</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>新增算圖圖層</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>從算圖圖層移除</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>重新命名算圖圖層</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>算圖圖層</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>新增模型集</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>從模型集移除</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>重新命名模型集</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>來源檔案：%1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>將物件與材質連結：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>請為物件指定有效的名稱。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>圖層 %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>新增算圖圖層</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>算圖圖層名稱</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>算圖圖層 %1 已存在。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>新增模型集</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>模型集名稱</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ombrel 顏色微調器</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>近高光</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>側面</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>提供設定對話框</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>編輯 HDR 影像</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>新增高光</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>在程式選單中加入選單項目</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>在資料庫視窗「算圖成品」分頁項目的快顯選單中加入選單項目</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>提供攝影機操控的代理</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>透過 URI 匯入模型</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>在儲存場景後執行動作</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>在儲存場景包後執行動作</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>自動載入</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>具有視窗</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>與場景綁定</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>一般外掛程式</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>環境外掛程式</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>資料整合外掛程式</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>攝影機輸入裝置外掛程式</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>未指定</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>版本不符。無法載入外掛程式 %1。</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 將在下次啟動 Lumetra 時啟用。</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 將在下次啟動 Lumetra 時停用。</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>無法將外掛程式複製到外掛程式目錄！(%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>無法建立外掛程式目錄！</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>無法建立 32 位元外掛程式目錄！</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>無法建立 64 位元外掛程式目錄！</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>未安裝任何外掛程式。</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>外掛程式</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>功能：</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已載入</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>未載入</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>儲存影片</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>算圖器未產生第 %1 格的畫面。</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>正在計算剩餘秒數</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>剩餘 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>正在產生影片檔案</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>無法將影格寫入 %1。</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>無法啟動影片編碼器 %1。</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>影片編碼器耗時超過 %1 秒。</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>影片編碼器失敗：</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>即時網路工作階段期間無法預覽。</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>無法製作預覽：沒有算圖器或資料夾。</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>正在算圖預覽影格</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>將影片儲存至</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>沒有可儲存的影片。</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>無法將影片儲存為 %1。</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>關閉預覽</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>確定要關閉預覽視窗而不儲存動畫嗎？</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>正在算圖材質球</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>重新命名材質</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>儲存材質名稱</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>無法儲存材質名稱：%1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>編輯材質</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>複製材質</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>算圖選取的縮圖</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>算圖所有縮圖</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>連結材質</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>選取使用此材質的零件</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>儲存至資料庫</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>場景樹</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>材質編輯</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>環境與背景</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>攝影機設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>場景</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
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
        <translation>壓縮後單一檔案大小：%1
所有檔案的預估輸出大小：%2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>影像品質預覽</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Lumetra 網路佇列連線</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>無法連線至 Lumetra 網路佇列。
請檢查佇列是否已安裝並正在執行。</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>正在連線至 Lumetra 網路佇列</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>正在將工作傳送至 Lumetra 網路佇列</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>正在驗證 Lumetra 佇列連線</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>無法將工作傳送至 Lumetra 網路佇列。
請檢查佇列是否已連線至網路主控端。</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>無法連線至 Lumetra 網路佇列。
請檢查佇列是否已連線至網路主控端。
並檢查佇列版本是否比 %1 新</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>將工作傳送至 Lumetra 網路佇列失敗。
請檢查佇列是否已安裝並正在執行。</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>無法連線至 Lumetra 網路佇列。
正在嘗試啟動佇列並重新連線。</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>重試連線至 Lumetra 網路佇列</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>已中斷與 Lumetra 網路佇列的連線</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>未能在 30 秒逾時期限內完成。</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>管理即時網路算圖叢集</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>新增叢集</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>移除叢集</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>儲存叢集</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>叢集：</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>輸入叢集名稱</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>叢集名稱：</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>叢集名稱有誤</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>未輸入叢集名稱</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>輸入了不合法的字元，請勿使用下列任何字元：%1 以及空白字元</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>叢集已存在，請輸入不重複的名稱</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>選取叢集</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>尚未選取任何叢集。</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>按一下以選取攝影機的「注視」點</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>按一下以選取景深對焦點</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>按一下以放置貼標</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>按一下以放置紋理</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+按一下可新增高光，按住拖曳可調整位置</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>按住拖曳以放置漫射高光。（Ctrl+按一下可新增）</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>按一下以選取輔助物件</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>刪除選取項目</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>刪除零件</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>編輯材質</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>選取材質</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>取消連結材質</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>將材質加入資料庫</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>選取使用此材質的零件</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>套用選取的材質</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>套用材質複本</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>移動零件</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>移動模型</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>移動選取項目</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>隱藏選取項目</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>隱藏零件</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>在場景樹中顯示零件</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>僅顯示</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>復原隱藏零件</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>顯示所有零件</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>注視</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>注視物件中心</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>置中並符合物件</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>連結匯入</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>同步影格</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>自動負載平衡</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>顯示區域</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>負載平衡</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>即時網路診斷</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心數</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>影格 #</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Y 起點</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Y 終點</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>延遲</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS：%1</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation>開始工作階段</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>啟用診斷</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>即時網路算圖</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>網路叢集：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>選取叢集</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>請選取叢集</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>正在產生場景</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>正在將工作傳送至算圖節點</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>無法啟動即時網路</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>即時網路算圖正在載入場景</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>發生錯誤：%1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>未傳回任何叢集，請確認已在佇列中設定叢集</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1（%n 個核心）</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>即時網路算圖節點正在連線</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>無法在連接埠 %1 上接聽</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>即時算圖工作階段執行中</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>停止工作階段</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>即時網路工作階段已結束</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>已中斷與佇列的連線</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>無法連線至網路佇列。</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>設定環境</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>設定背景板</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>LumetraVR 預覽</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS：</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>三角形：</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>焦距：</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>包含 Alpha（透明度）</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>影片輸出</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>影格輸出</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>時間範圍</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>完整長度</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>工作區域</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>影格範圍</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>選取資料夾</translation>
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
        <translation>AVI（未壓縮）</translation>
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
        <translation>Lumetra 啟動錯誤</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>無法初始化 Lumetra。
啟動檔案 startup.zsn 遺失或無法讀取。
請重新安裝 Lumetra 以修正此問題。</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>無法啟動 Lumetra（是否已安裝？）</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Lumetra 初始化失敗</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Lumetra 初始化失敗。算圖元件版本不相容。</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 需要支援 SSE2 或更新指令集的 CPU。您無法在這部電腦上執行 Lumetra。如有任何問題，請透過 %1 聯絡 Orvane</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Lumetra API 初始化失敗</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 已損毀且含有無效資料。改為載入空白場景。</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>版本不受支援。需要較新版本的 Lumetra 才能開啟此檔案。</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>無法初始化 Lumetra</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>場景的輸出資料夾 %1 在此電腦上不存在：改為提供 %2。</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>找不到紋理 %1</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>找不到紋理 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>找不到背景板 %1</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>找不到背景板 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>找不到環境影像 %1</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>找不到環境影像 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>找不到貼標圖片 %1</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>找不到貼標圖片 %1：改用同名的 %2。</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>找不到凹凸貼圖 %1</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>找不到凹凸貼圖 %1：改用同名的 %2。</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>算圖</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>算圖選項</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>佇列</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>算圖通道</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>網路佇列已離線</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>網路算圖無法使用最長時間品質設定。
請選取其他品質模式。</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>處理佇列(&amp;P)</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>變更品質設定</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>網路算圖不支援最長時間品質設定。
使用「傳送至網路」算圖模式前，請先至品質分頁變更。</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>背景算圖</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>加入佇列</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>傳送至網路</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>無法建立輸出資料夾 %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 已存在。
要覆寫嗎？</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>編碼影片時，影格不可使用 EXR 或 TIFF 32！</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>必須選擇編碼影片、建立影格或兩者皆選！</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>請為 LumetraVR 指定名稱。</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>LumetraVR 名稱「%1」無法作為檔名。</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>水平角度的差值大於 360.0 度。</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>垂直角度的差值大於 360.0 度。</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>輸出資料夾不存在。</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>要在「%1」建立輸出資料夾嗎？</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>無法建立輸出資料夾。</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>無法建立影片輸出資料夾：%1！</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>影片已儲存至 %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>開啟目錄</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>算圖已儲存至 %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>渲染在第一個像素之前已停止：未儲存任何影像。</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>更新佇列失敗。
請確認對下列位置有寫入權限：
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>加入佇列失敗</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>已加入佇列</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>正在背景算圖。檢視保持暫停：按 Shift+P 繼續。</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>已將影格儲存到 %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>已將 LumetraVR 檢視器儲存到 %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>網路算圖已儲存至 %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>網路佇列結果已儲存至：%1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>網路工作 %1 失敗：%2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>網路工作 %1 失敗：%2。之前算圖的影格位於 %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>包含 Alpha（透明度）</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation>影像輸出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>列印尺寸</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 解析度 %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>靜態影像</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>算圖模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>加入佇列</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>傳送至網路</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>場景中沒有任何動畫。請透過動畫精靈或場景樹的右鍵選單指定動畫</translation>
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
        <translation>正在編碼影片檔案..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>無法建立動畫影片檔案！編碼器當機。</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>無法建立動畫影片檔案！錯誤碼 %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>無法啟動影片編碼器 %1</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>開啟網路佇列</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>設定網路佇列位置</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>網路算圖</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>狀態：找不到</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>狀態：已連線</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>狀態：已安裝</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>尋找 Lumetra 網路佇列</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>檔名有誤</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>請選取網路算圖佇列應用程式。</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>深度通道</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>幾何法線通道</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>色塊遮罩通道</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>算圖圖層</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>算圖通道會寫在靜態影像旁，以及保留影格之動畫的每一格旁。未勾選「影格輸出」的影片不會產生算圖通道。</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>每格</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>總長度</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>取樣數</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>光線反彈次數</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>反鋸齒</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>全域照明</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>景深</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>焦散</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>像素模糊</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>銳利陰影</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>更銳利的紋理濾鏡</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>全域照明快取</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>最長時間</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>最大取樣數</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>進階控制</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>每格取樣數</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>算圖佇列</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>停止處理算圖佇列</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>已完成的工作：%v / %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>傳送至網路</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>刪除工作</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>模式不相容</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>工作「%1」無法傳送至網路算圖，因為它使用最長時間模式，而最長時間模式只能在本機算圖。</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>加入佇列失敗</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>更新佇列失敗。
請確認對下列位置有寫入權限：
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>讀取佇列時發生錯誤</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>讀取佇列檔案失敗。
佇列將會重設。</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>重設佇列時發生錯誤</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>重設佇列失敗。
請手動刪除檔案 %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>上次修改：%1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>刪除工作？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>確定要刪除選取的工作嗎？</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>刪除失敗</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>刪除檔案失敗。
請確認對下列位置有寫入權限：
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>佇列工作 %1 失敗，仍保留在佇列中</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>佇列結果已儲存至：%1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>佇列 VR FTP 部署成功</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>佇列 VR FTP 部署失敗</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>無法為佇列工作 %2 啟動 %1</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>取消算圖佇列</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>要取消處理算圖佇列嗎？</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>算圖佇列已完成。已儲存的結果：%1 / %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>佇列結果已儲存至：%1（算圖區域 %2）</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>算圖佇列已完成。已儲存的結果：%1 / %2。僅算圖了算圖區域：%3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>區域算圖</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>區域位置：</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>未選擇中心：所有模型圍繞視圖所注視的點旋轉。</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>旋轉控制</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>平滑度控制</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>動畫影格</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>時間範圍：</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>完整長度</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>工作區域</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>循環播放動畫</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>水平影格數</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>垂直影格數</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>要算圖的影像數</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>水平角度增量</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>垂直角度增量</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>產生的 FPS</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持續時間</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>角度控制</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 輸出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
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
        <translation>Alpha 色版</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>影像品質</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>建立 iBooks 小工具</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>建立可搭配 iBooks Author 使用的 iBooks 小工具</translation>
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
        <translation>進階</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>隨瀏覽器寬度縮小</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>若瀏覽器寬度過小，則縮小 VR 以符合寬度。</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>新增可調整大小的介面按鈕</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>新增播放介面按鈕</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>允許按兩下切換全螢幕模式</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>顯示載入畫面</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>最大影像大小：80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Div 名稱</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>旋轉阻尼</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>滑鼠靈敏度</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>允許的最大放大百分比</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>FTP 部署</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>遠端根目錄</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>認證資訊</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>匿名登入</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>部署前確認</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>VR 算圖完成後確認部署。</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>產生可嵌入的 HTML 程式碼</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>將 FTP 設定嵌入 ZSN 檔案</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>嵌入設定可讓不同的 ZSN 檔案各自擁有獨立設定。</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>測試連線</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>選取載入圖示</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>影像 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>預覽失敗</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>算圖預覽影像失敗。</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>請先建立動畫才能使用此選項。</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>嵌入設定</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>FTP 設定將儲存在場景檔案中，任何開啟此檔案的人都能讀取。
這是為每個模型保留一組獨立部署設定的簡便方法。</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>設定無效</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>請填寫正確的主機、使用者名稱與密碼，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 適用於 %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>水平起始角度</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>水平結束角度</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>垂直起始角度</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>垂直結束角度</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>靜態影像和動畫共用此尺寸；VR 組有自己的尺寸。</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>版本管理員</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>修訂版本清單</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>預覽修訂版本</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>刪除舊修訂版本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>還原為選取的版本</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>修訂版本 %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>最新修訂版本</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>修訂版本</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>請選取要還原的修訂版本。</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>要刪除所有舊修訂版本，只保留最新的嗎？</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>光澤度</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>顏色名稱</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>選取顏色群組</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>請選取顏色群組。</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>請為顏色命名。</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>請選取顏色群組：</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>顏色名稱：</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>比例：</translation>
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
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>正在轉換 Lumetra 幾何體</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>自由攝影機</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>選取零件</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>依零件名稱篩選</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>依材質名稱篩選</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>全部摺疊</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>摺疊</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>新增攝影機</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>新增轉盤</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>新增平移</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>新增旋轉</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>新增子群組</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>貼上動畫</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>貼上連結的動畫</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>編輯材質</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>複製材質</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>貼上材質</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>連結材質</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>取消連結材質</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>變更材質類型</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>顯示所有零件</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>僅顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>取消隱藏</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>再製</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>注視</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>加入群組</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>設為使用中的攝影機</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>新增環繞</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>新增傾斜</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>新增縮放</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>離開攝影機編輯</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>編輯攝影機</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>複製動畫</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>取消連結動畫</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>縮放 %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>無法將動畫貼上至節點。</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>選取材質類型</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>要移除零件嗎？</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>要移除零件嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>確定要刪除這些零件嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>確定要刪除此零件嗎？</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>要刪除動畫嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>確定要刪除此動畫嗎？</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>要刪除攝影機嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>確定要刪除此攝影機嗎？</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>刪除選取項目</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>確定要刪除選取的節點嗎？</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>輸入新群組名稱</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>轉盤 %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>平移 %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>旋轉 %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>VR 物件 %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>VR 攝影機 %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>環繞 %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>傾斜 %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>LumetraVR 物件</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>LumetraVR 攝影機</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>解除鎖定攝影機</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>鎖定攝影機</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>篩選：</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>將範本套用至選取範圍</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>選取要套用材質範本的模型或零件</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>零件</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材質</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>變更場景階層</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>您即將變更場景階層。
這將使更新幾何體與即時連結失效。
要繼續嗎？</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>無法重新命名「%1」。</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>光線反彈次數</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>間接反彈次數</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>陰影品質</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>光暈強度</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>光暈半徑</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>暗角強度</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>鎖定長寬比</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>鎖定解析度</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>自身陰影</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>全域照明</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>地面照明</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>聚焦焦散</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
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
        <translation>無法開啟 %1。</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 以狀態 %2 結束。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>無法啟動 %1。</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>在此電腦上找不到顯示網頁的程式。請在網頁瀏覽器中手動開啟該頁面。</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>在此電腦上找不到顯示資料夾的程式。</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>在此電腦上找不到開啟此類檔案的程式。</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>此電腦的網頁瀏覽器無法顯示該頁面。請在網頁瀏覽器中手動開啟該頁面。</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>此電腦上顯示資料夾的程式無法顯示該資料夾。</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>此電腦上開啟此類檔案的程式無法開啟它。</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>立體算圖</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Lumetra 立體設定</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>雙眼距離</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>啟用立體模式</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>重新啟動 Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>請重新啟動 Lumetra 以啟用立體算圖。</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>色溫</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>尚未
載入
紋理</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>載入新紋理</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>刪除紋理</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>重新載入紋理</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>與顏色混合：</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>顯示紋理</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>紋理：</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>映射工具</translation>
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
        <translation>「%1」不是時間：請以 分.秒.毫秒 輸入，例如 01.30.500，分和秒最大為 59。</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>根時間軸</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>開始：%1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>結束：%1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>持續時間：%1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>時間軸設定</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>每格最長秒數</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>每格最大取樣數</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>時間軸單位</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>預覽設定</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>請輸入 1 至 120 之間的影格速率。</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>您選擇的 FPS 高於 60。
確定要繼續嗎？</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>加入資料夾</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>新增子資料夾</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>再製</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>名稱將變更為「%1」，因為不允許使用直線符號、正斜線與反斜線。</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>要接受此名稱嗎？</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>名稱變更</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>建立或加入資料夾</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>輸入資料夾名稱：</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>重新命名資料夾</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>輸入新資料夾名稱：</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>已有同名的資料夾。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>複本</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>第 %1 影格</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>開始：%1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>結束：%1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒轉</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>時間軸設定</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>動畫精靈</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>動畫預覽</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>尚未套用任何動畫。
請建立或啟用動畫以使用此功能。</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>移動工具</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>貼齊地面</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>解析度變更</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>設定變更</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>新環境</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>新背景板</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>攝影機變更</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>刪除節點</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>還原刪除節點</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>隱藏節點</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>顯示節點</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>材質變更</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>指定材質</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>連結材質</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>移動模型</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>移動零件</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>移動選取項目</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>貼齊地面</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>移動動畫</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>伸縮動畫</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重新命名資料夾</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>加入資料夾</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>新增子資料夾</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>排列動畫</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>再製動畫</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>鏡像動畫</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>算圖圖層變更</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>環境變換</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>新增動畫</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>貼上動畫</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>動畫變更</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>景深</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新群組</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>重新組織場景樹</translation>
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
        <translation>要立即部署至 FTP 嗎？</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>iframe 標籤</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>使用下列 iframe HTML 標籤即可將 VR 算圖嵌入您的網站。可修改 iframe 的值以更正 VR 的來源位置，或調整寬度與高度。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>正在測試 FTP 設定</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>VR FTP 部署</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>在 %1 找不到資料目錄！

正在中止部署..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>正在建立索引..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>索引後處理..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>設定有效且可正常運作！</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>已通過驗證..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>正在驗證..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>正在連線至伺服器..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>開始傳輸..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>設定無效..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

正在中止部署..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>已傳輸 %1 / %2 個檔案
%3 / %4，速度 %7/s
已用時間 %5，預估剩餘 %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>傳輸完成，耗時 %1（共 %2）</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>FTP 設定中含有換行字元</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>檔名 %1 中含有換行字元</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>iBooks 小工具使用方式</translation>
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
        <translation>iBooks 小工具已建立，位置如下：
%1

使用方式：開啟 iBooks Author 並建立新書，找到您的檔案後將其拖曳
至書中。另一種方式是按一下選單「插入」-&gt;「小工具」
-&gt;「HTML」，即可在目前頁面建立小工具。接著顯示檢閱器
（按一下選單「顯示方式」-&gt;「顯示檢閱器」），選取「小工具檢閱器」並
選擇該小工具。

若要在 iPad 上檢視，請將 iPad 連接至電腦，然後按一下「預覽」按鈕。
另一種方式是將 iBook 匯出為
檔案，再使用 iTunes 傳輸。</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>下次不再顯示此訊息</translation>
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
        <translation>物件</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>所有模型繞環境的垂直軸旋轉。</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>所有模型一起繞其共同中心旋轉。</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>所有模型一起繞下方選擇的零件旋轉。</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>算圖選項</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>選擇作為 LumetraVR 中心的物件。</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>LumetraVR 精靈</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>立即算圖</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>請指定名稱。</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>影格</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>循環播放動畫</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>完整長度</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>工作區域</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>時間範圍：</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>產生的 FPS：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>LumetraVR 動畫</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>距離（推軌）</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>方位角（環繞）</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>仰角（高度）</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>二等分</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>三等分</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>四等分</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格線</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>挑選 LumetraVR 初始視角</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>角度控制</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>平滑度控制</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>水平影格數</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>垂直影格數</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>要算圖的影像數</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>水平角度增量</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>垂直角度增量</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>設定 LumetraVR 平滑度</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>攝影機的仰角不在所選的垂直角度區間內。</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>仰角為 %1，但垂直角度區間介於 %2 與 %3 之間。
要繼續嗎？</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>攝影機的方位角不在所選的水平角度區間內。</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>方位角為 %1，但水平角度區間介於 %2 與 %3 之間。
要繼續嗎？</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>挑選 LumetraVR 旋轉中心</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>「立即算圖」在本程式的算圖視窗中算圖這組影像。若要在背景算圖或加入佇列，請使用「算圖選項」。</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>之後視圖停留在算圖這組影像的位置，這樣之後儲存的場景會算出同一組影像。「取消」會還原您自己的視圖。</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR 輸出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>載入圖示</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>最大影像大小：80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>設定 LumetraVR 輸出</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>未選取</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>選取載入圖示</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>影像 (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>轉盤</translation>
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
        <translation>翻滾</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>您要建立哪一種 LumetraVR？</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>挑選 LumetraVR 模式</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>請先建立動畫才能使用此選項。</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;歡迎使用 Lumetra %1&lt;/h3&gt;&lt;p&gt;首先，按一下工具列中的 &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; 匯入您的模型。&lt;/p&gt;&lt;p&gt;或者透過「檔案-&gt;開啟」開啟專案 (.zsn)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>不再顯示此對話框</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>正在編輯 %1 攝影機</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>金屬光澤度</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>透明漆層光澤度</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>正在合併零件</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>正在準備幾何體</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>正在轉換 Lumetra 幾何體</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>正在處理幾何體</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>無法在 %1 中建立新資料夾。
請檢查寫入權限。</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>材質範本</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>無法儲存材質範本 %1。</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>無法建立動畫輸出資料夾：%1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>找不到 FFMPEG 執行檔 %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>在 %1 中找不到任何可處理的影格</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>無法將 %1 複製到 %2！錯誤碼 %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>預設載入圖示</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>無效的 VR 名稱「%1」。</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>無法建立輸出資料夾 %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 已存在。
要覆寫嗎？</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>無法將 VR 輸出寫入 %1。影格保留在 %2。</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>無法載入檔案傳輸程式庫：%1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>主機 %1 拒絕連線</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>取代 iBooks 小工具</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>要取代 iBooks 小工具嗎？</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>正在複製檔案..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>正在建立 VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>正在檢查幾何體</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>LumetraVR 影像集在第一張影像之前已停止：未保留任何影像。</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>LumetraVR 影像集已停止，未產生檢視器。目前已算繪的影像（共 %2 張中的 %1 張）位於 %3。</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>網路已沒有可用的算圖節點，正在關閉。</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>所有算圖節點都無法載入場景</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>檔案已存在。請選擇新的解壓縮目的地。</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>已拒絕壓縮檔 %1：其 %2 MB 將解壓縮為 %3 MB，只有損毀或惡意的壓縮檔才會宣告這樣的大小。</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>已拒絕壓縮檔 %1：解壓縮後將佔用 %2 MB，而 %3 僅有 %4 MB 可用空間。</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Lumetra %1 匯入錯誤</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>未知的檔案格式</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>無法啟動新執行緒</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>無法讀取 %1 的資料</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>檔案 %1 的 ZSN 版本不受支援。需要較新版本的 Lumetra。</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 不是有效的 ZSN 檔案</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>未知的錯誤？</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>請確認已安裝 Alias，且 Alias 執行檔的路徑已加入環境變數 PATH。</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>請重新安裝 Lumetra 或聯絡 %1。</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>無法啟動匯入器 (%1)（錯誤碼 %2）</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>找不到任何已安裝的 Maya 2011、2012 或 2013。
請安裝 Maya 後再試一次。</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>匯入此檔案時發生錯誤</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>無法啟動匯入器</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>匯入幾何體失敗</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>請先在 Rhino 中選取「View/Shaded」後再儲存。</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>您可能需要從建模系統匯出多邊形資料。</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 不含 3D 幾何體。
%2
如需其他協助，請聯絡 %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>讀取 %1 失敗</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>無法匯入 %1 檔案：Lumetra 沒有對應的匯入器。</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>檔案已損毀：匯入器在讀取時停止。</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>檔案可能已損毀：匯入器在 %n 分鐘後仍在讀取，已被終止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>%n 秒內沒有任何即時連結用戶端連線。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>讀取檔案時發生錯誤，部分內容可能遺失。</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>%1 的部分圖片不在檔案指定的位置:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>即時連結已開啟，但未在接聽：另一個程式正在使用連接埠 %1。請在「編輯 &gt; 偏好設定 &gt; 進階」中選擇其他連接埠，然後關閉即時連結再重新開啟。</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>即時連結已開啟，但未在接聽：連接埠 %1 只有系統才能開啟。請在「編輯 &gt; 偏好設定 &gt; 進階」中選擇大於 1023 的連接埠，然後關閉即時連結再重新開啟。</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>即時連結已開啟，但未在接聽：無法開啟連接埠 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>即時連結用戶端未表明其身分</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>即時連結場景中的群組巢狀超過 %1 層</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>連結要求版本不正確</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>正在算圖</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n 個核心</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>要立即停止算圖嗎？</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>儲存並停止</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
</TS>
